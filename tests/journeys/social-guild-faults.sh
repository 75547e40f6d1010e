# One guild has more members, chat and requests than the screen has rows for; another is gone from the server.
mkdir server-state
node - "$root" >server-state/guilds.json <<'NODE'
const { players } = require(`${process.argv[2]}/devserver/state/seed`).seed();
const aids = ['x:Max:Card:999:0:0', 'x:Lee:Card:53:0:0', 'x:Sam:Card:tank:0:0', ...Array(60).fill('x:Kim:Card:0:0:0')];
const messages = ['cut:short', ...Array(120).fill('x:Kim:Hello')];
console.log(JSON.stringify([{ _id: 'crowd', name: 'Crowd', members: players.map(({ _id }) => _id), messages, aids }]));
NODE
start_server

start_device player --server "$server" <<'DRIVE'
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
# A card past the last is shown as the last, and one that no battle plays as itself.
expect text.lblSenderName[1] Max
expect text.lblCardName[1] Headquarters
expect text.lblSenderName[2] Lee
expect text.lblCardName[2] Classified
expect text.lblSenderName[3] Kim

# With the link down a request cannot leave, so it stays on the pop-up as a chat line stays in its field.
print section
until "visible.Guilds/Offline Notice" True
tap btnAidRequest
tap Aid/Card[1]
tap Aid/btnOk
until visible.NoConnection True 2
wait 1
expect popup Aid
expect visible.Aid/Indicator True
DRIVE
await_lines player "$device_pid" 1
kill -KILL "$server_pid"
wait "$server_pid" 2>/dev/null || true
wait "$device_pid"
