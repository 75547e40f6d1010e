# One guild has more members, chat and requests than the screen has rows for; another is gone from the server.
mkdir server-state
node - "$root" >server-state/guilds.json <<'NODE'
const { players } = require(`${process.argv[2]}/devserver/state/seed`).seed();
const aids = ['x:Max:Card:999:0:0', ...Array(60).fill('x:Kim:Card:0:0:0')];
const messages = ['cut:short', ...Array(120).fill('x:Kim:Hello')];
console.log(JSON.stringify([{ _id: 'crowd', name: 'Crowd', members: players.map(({ _id }) => _id), messages, aids }]));
NODE
start_server

play_online player <<'DRIVE'
skip-tutorial
until section Home
until id !-
set profile.guildId gone
tap Home/btnGuilds
until visible.NoConnection True
until "visible.Guilds/Offline Notice" True
tap btnExitGuild
until text.lblGuildName Crowd
until visible.NoConnection False

tap btnJoin
until visible.NoConnection True
expect profile.guildId none
expect visible.btnSearchGuild True
back
until section Home

set profile.guildId crowd
tap Home/btnGuilds
until text.lblMyGuildMemberCount "50 / 50"
expect text.lblMessageOth[1] Hello
tap btnAid
expect text.lblSenderName[1] Kim
DRIVE
