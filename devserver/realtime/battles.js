const { randomBytes, randomInt } = require('node:crypto');

const { Matchmaker } = require('./matchmaker');

const MATCH_EVENTS = ['startMatch', 'ready', 'ping', 'spawn', 'chat', 'victory'];

/** The battle link: presence, pairing, invitations, and the relay of a match's events to all its members. */
function serveBattles() {
  const playerIds = new Map();
  const matches = new Map();
  const peersOf = (id) => [...playerIds.keys()].filter((peer) => playerIds.get(peer) === id);

  function openMatch(host, guestId, members) {
    const match = { id: `${randomBytes(6).toString('hex')}-${randomInt(2 ** 31 - 1)}`, members };
    const pairing = { playersData: `${host.id}#${guestId}`, matchId: match.id, host: host.id, operation: host.operation };
    for (const peer of members) {
      matches.set(peer, match);
      peer.send('requestMatch', pairing);
    }
  }

  const matchmaker = new Matchmaker({
    pair: (host, guest) => openMatch(host, guest.id, [host.peer, guest.peer]),
    giveBot: (seeker) => openMatch(seeker, `bot-${randomInt(100000)}`, [seeker.peer]),
    refuse: ({ peer }) => peer.send('requestMatch', { playersData: 'none' }),
    invite: ({ id, playerData, operation }) =>
      peersOf(playerData).forEach((friend) => friend.send('join', { hostId: id, operation })),
  });

  // A match belongs to connections, not to ids: one who reconnects has missed drops and cannot carry on.
  function relay(sender, event, message) {
    const match = matches.get(sender);
    if (match && match.id === message.match) match.members.forEach((peer) => peer.send(event, message));
  }

  return (peer) => {
    peer.on('online', ({ id }) => playerIds.set(peer, id));
    peer.on('isOnline', ({ userIds = '' }) => {
      const online = userIds.split('-').filter((id) => peersOf(id).length > 0);
      peer.send('isOnline', { onlineUserIds: online.join('-') });
    });
    peer.on('requestMatch', (request) => matchmaker.request(peer, request));
    MATCH_EVENTS.forEach((event) => peer.on(event, (message) => relay(peer, event, message)));
    peer.onGone(() => {
      matchmaker.withdraw(peer);
      playerIds.delete(peer);
      matches.delete(peer);
    });
  };
}

module.exports = { serveBattles };
