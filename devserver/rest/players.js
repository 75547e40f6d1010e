const { restoreHash } = require('../state/restoreCode');

/** Profiles: creating, pushing, loading and restoring them, and the changes held for later. */
function playerRoutes({ players }) {
  const withPlayer = (handle) => (request) => {
    const player = players.get(request.id);
    if (!player) return 'none';
    return player.locked ? 'locked' : handle(player, request);
  };

  function push(player, { body }) {
    Object.assign(player.profile, body);
    players.save();
    return 'ok';
  }

  function summaries({ body: { userIds, detail, sortBy, ascending } }) {
    const keys = detail.split(' ');
    return userIds
      .map((id) => players.get(id))
      .filter(Boolean)
      .sort((a, b) => Math.sign(ascending) * (a.profile[sortBy] - b.profile[sortBy]))
      .map(({ _id, profile }) => ({ _id, ...Object.fromEntries(keys.map((key) => [key, profile[key]])) }));
  }

  function takeHeldChanges(player) {
    const { later } = player;
    if (!later) return 'none';
    delete player.later;
    players.save();
    const asText = (changes) => (changes ? JSON.stringify(changes) : '');
    return { later_set: asText(later.set), later_add: asText(later.add), later_support: later.support ?? '' };
  }

  function restore({ number, code }) {
    const player = players.all().find((candidate) => candidate.restore?.clientNo === Number(number));
    if (!player || player.restore.hash !== restoreHash(Number(number), code)) return 'none';
    const texts = Object.entries(player.profile).map(([key, value]) => [key, String(value)]);
    return { ...Object.fromEntries(texts), _id: player._id };
  }

  return [
    ['PUT client', ({ body }) => ({ client_id: players.add({ profile: body }) })],
    ['GET client_id/:id', withPlayer(({ _id, profile }) => ({ ...profile, _id }))],
    ['PUT client_id/:id', withPlayer(push)],
    ['PUT clients', summaries],
    ['GET later/:id', withPlayer(takeHeldChanges)],
    ['PUT client_restore/:number/:code', restore],
  ];
}

module.exports = { playerRoutes };
