const PLAY_VS_FRIEND = '100';
const BOT_WAIT_SECONDS = 1.5;
const MAX_WAIT_SECONDS = 60;

function belongTogether(a, b) {
  if (a.game !== b.game || a.operation !== b.operation || a.id === b.id) return false;
  if (a.operation === PLAY_VS_FRIEND) return a.playerData === b.id && b.playerData === a.id;
  // So few people use this server that any two who want a person are paired, whatever their scores.
  return a.extraData !== 'bot' && b.extraData !== 'bot';
}

/** Holds match requests until a partner asks too or their time is up. */
class Matchmaker {
  /** `outcomes` has `pair(host, guest)`, `giveBot(seeker)`, `refuse(seeker)` and `invite(seeker)`. */
  constructor(outcomes) {
    this.outcomes = outcomes;
    this.waiting = new Map();
  }

  request(peer, request) {
    this.withdraw(peer);
    const seeker = { ...request, peer };
    const partner = [...this.waiting.values()].find((other) => belongTogether(other, seeker));
    if (partner) {
      this.withdraw(partner.peer);
      this.outcomes.pair(partner, seeker);
    } else if (seeker.operation === PLAY_VS_FRIEND) {
      this.wait(seeker, seeker.timeout, this.outcomes.refuse);
      this.outcomes.invite(seeker);
    } else {
      this.wait(seeker, seeker.extraData === 'bot' ? BOT_WAIT_SECONDS : seeker.timeout, this.outcomes.giveBot);
    }
  }

  withdraw(peer) {
    clearTimeout(this.waiting.get(peer)?.timer);
    this.waiting.delete(peer);
  }

  wait(seeker, seconds, whenTimeIsUp) {
    const giveUp = () => {
      this.withdraw(seeker.peer);
      whenTimeIsUp(seeker);
    };
    seeker.timer = setTimeout(giveUp, 1000 * Math.min(Number(seconds) || 0, MAX_WAIT_SECONDS));
    this.waiting.set(seeker.peer, seeker);
  }
}

module.exports = { Matchmaker };
