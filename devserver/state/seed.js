// Made-up players and guilds, the same on every machine, so that boards and searches are never empty.
const { createHash } = require('node:crypto');

const { invitationId, restoreHash } = require('./restoreCode');

const GUILDS = [
  {
    name: 'Iron Legion',
    description: 'Active every day. Tournament battles are a must!',
    members: 'IronWolf, Maj. Thunder, Valkyrie, TankYou, Marta K, BigBertha, SteelRain, ColdSteel, Old Sarge, Diego',
    chat: ['Welcome to all the new recruits!', 'Anyone up for a friendly battle?', 'Save your bombs for their squads'],
  },
  {
    name: 'شیران پارس',
    description: 'هر روز می‌جنگیم و به هم کارت می‌دهیم',
    members: 'آرش, سهراب, گردآفرید, کاوه, رستم دستان, شیرین, بابک, نیلوفر, داریوش, عقاب البرز, پریسا, سیاوش',
    chat: ['سلام به همه', 'کی برای نبرد دوستانه آماده است؟', 'این هفته اول می‌شویم'],
  },
  {
    name: 'صقور الصحراء',
    description: 'نرحب بكل مقاتل نشيط',
    members: 'أبو فهد, الفارس, ليلى, خالد, النمر الأسود, سيف الدين, زينب, طارق, ياسمين, عمر, نسر الشمال',
    chat: ['أهلاً بالجميع', 'من يريد معركة ودية؟', 'بالتوفيق في البطولة'],
  },
  {
    name: 'Rotor Riders',
    description: 'We own the sky.',
    members: 'Rotorhead, DustDevil, Foxtrot, Hana, Warthog, Sandstorm, Flak Jack, Ricochet',
    chat: ['Helicopters down the middle lane', 'Works every time'],
  },
  {
    name: 'Night Shift',
    description: 'Late players from every time zone.',
    members: 'NightOwl, Captain Noor, Yuki, Ingrid, Tomasz, Amara, Trench Rat',
    chat: ['Good evening all', 'Two more wins to my next chest'],
  },
  {
    name: 'Boot Camp',
    description: 'New commanders welcome. Ask us anything.',
    members: 'Mortar Mike, Boomstick, Half Track, Bunker Bob, Rookie Rae, Lucas, Tin Soldier',
    chat: ['Which card do I upgrade first?', 'The rifle squad. Always.'],
  },
];

const OLD_ACCOUNT = { clientNo: 1001, password: 2468 };

const idOf = (name) => createHash('sha1').update(name).digest('hex').slice(0, 24);

/** `place` is the player's place in the guild and `guildPlace` the guild's among guilds: the earlier, the stronger. */
function makePlayer(name, place, guildId, guildPlace) {
  const _id = idOf(name);
  const luck = parseInt(_id.slice(0, 4), 16);
  const trophy = Math.round(3200 * 0.74 ** place * 0.8 ** guildPlace) + (luck % 37);
  const profile = {
    name,
    avatar_no: luck % 15,
    guildId,
    xp: 250 + trophy * 4 + (luck % 400),
    trophy,
    wt_trophy: 5 * Math.round((Math.sqrt(trophy) * (20 + (luck % 40))) / 100),
  };
  return { _id, profile };
}

function makeGuild({ name, description, members, chat }, place) {
  const _id = idOf(name);
  const players = members.split(', ').map((member, i) => makePlayer(member, i, _id, place));
  const from = (i) => `${players[i]._id}:${players[i].profile.name}`;
  const guild = {
    _id,
    name,
    description,
    flag: place,
    leader: players[0]._id,
    trophy: players.reduce((total, { profile }) => total + profile.trophy, 0),
    members: players.map((player) => player._id),
    messages: chat.map((line, i) => `${from(i + 1)}:${line}`).reverse(),
    aids: [`${from(1)}:Card:${place}:0:0`],
  };
  return { guild, players };
}

function seed() {
  const made = GUILDS.map(makeGuild);
  const players = made.flatMap((entry) => entry.players);
  const { clientNo, password } = OLD_ACCOUNT;
  players[0].restore = { clientNo, hash: restoreHash(clientNo, `${invitationId(clientNo)}-${password}`) };
  return { players, guilds: made.map((entry) => entry.guild) };
}

module.exports = { seed };
