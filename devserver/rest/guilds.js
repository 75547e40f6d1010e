const MAX_MEMBERS = 50;
const ANY_NAME = 'none';

/** The guild server's records: creating, finding, joining and leaving. */
function guildRoutes({ guilds }) {
  const withGuild = (handle) => (request) => {
    const guild = guilds.get(request.id);
    return guild ? handle(guild, request.body) : 'none';
  };

  function create({ body: { leader, name, description, flag } }) {
    if (!name.trim() || guilds.all().some((guild) => guild.name === name)) return 'none';
    const id = guilds.add({ name, description, flag, leader, trophy: 0, members: [], messages: [], aids: [] });
    return JSON.stringify(id);
  }

  function search({ text, limit }) {
    const found = guilds
      .all()
      .filter(({ name }) => text === ANY_NAME || name.toLowerCase().includes(text.toLowerCase()))
      .sort((a, b) => b.trophy - a.trophy)
      .slice(0, Number(limit))
      .map(({ _id, name, trophy, flag, members }) => ({ _id, name, trophy, flag, members }));
    return found.length > 0 ? found : '';
  }

  function changeMember(guild, { prevId, afterId }) {
    const members = guild.members.filter((id) => id !== prevId && id !== afterId);
    if (afterId && members.length >= MAX_MEMBERS) throw new Error('the guild is full');
    guild.members = afterId ? [...members, afterId] : members;
    if (guild.members.length === 0) guilds.remove(guild._id);
    else guilds.save();
    return 'ok';
  }

  function update(guild, { trophy }) {
    guild.trophy = Number(trophy) || 0;
    guilds.save();
    return 'ok';
  }

  return [
    ['PUT guild/new/:project', create],
    ['GET guild/rand/:project/:text/:limit', search],
    ['GET guild/id/:id', withGuild((guild) => guild)],
    ['PUT guild/clients/:id', withGuild(changeMember)],
    ['PUT guild/update/:id', withGuild(update)],
  ];
}

module.exports = { guildRoutes };
