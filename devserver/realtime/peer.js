/** One realtime connection. What is sent to it is held for the `--delay` and keeps its order. */
class Peer {
  constructor(socket, delay) {
    this.socket = socket;
    this.delay = delay;
    this.lastSend = Promise.resolve();
  }

  /** Handles an event whose payload is an object of texts; anything else is dropped. */
  on(event, handle) {
    this.socket.on(event, (message) => {
      const isFlat = message instanceof Object && Object.values(message).every((value) => typeof value === 'string');
      if (isFlat) handle(message);
    });
  }

  onGone(handle) {
    this.socket.on('disconnect', handle);
  }

  send(event, message) {
    const { min, max } = this.delay;
    const held = max > 0 && new Promise((resolve) => setTimeout(resolve, min + Math.random() * (max - min)));
    this.lastSend = Promise.all([this.lastSend, held]).then(() => void this.socket.emit(event, message));
  }
}

module.exports = { Peer };
