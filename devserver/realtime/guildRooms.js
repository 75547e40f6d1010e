// As many as the guild screen has rows for.
const MAX_LINES = { messages: 100, aids: 50 };

/** The guild link: chat, card requests and who is online. "reciever" is the protocol's own spelling. */
function serveGuildRooms({ guilds }) {
  const rooms = new Map();
  const inRoom = (guildId) => [...rooms.keys()].filter((peer) => rooms.get(peer) === guildId);
  const broadcast = (guildId, event, message) => inRoom(guildId).forEach((peer) => peer.send(event, message));

  // Newest first: the screen springs back to the top of its lists.
  function post(guildId, list, line, event) {
    const guild = guilds.get(guildId);
    if (!guild || !line) return;
    guild[list] = [line, ...guild[list]].slice(0, MAX_LINES[list]);
    guilds.save();
    broadcast(guildId, event, { [list]: guild[list] });
  }

  return (peer) => {
    peer.on('joinGuild', ({ guild }) => rooms.set(peer, guild));
    peer.on('chat', ({ guild, message }) => post(guild, 'messages', message, 'chatChanged'));
    peer.on('aidRequest', ({ guild, request }) => post(guild, 'aids', request, 'aidsChanged'));
    peer.on('reqOnlineStat', ({ guild }) => broadcast(guild, 'reqOnlineStat', { reciever: guild }));
    peer.on('resOnlineStat', (status) => broadcast(status.reciever, 'resOnlineStat', status));
    peer.onGone(() => rooms.delete(peer));
  };
}

module.exports = { serveGuildRooms };
