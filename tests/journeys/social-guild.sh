# Ann founds a guild. Bob, who plays in Persian, finds it, joins, chats, asks for a card and leaves again.
start_server

start_device ann --server "$server" <<'DRIVE'
skip-tutorial
set profile.name Ann
set profile.trophy 100
until section Home
until id !-
tap Home/btnGuilds
tap GotoCreateGuild
type txtGuilName Desert Foxes
type txtGuildDesc Fast and quiet
tap btnCreateGuild
tap-again
until text.lblMyGuildMemberCount "1 / 50"
expect text.lblMyGuilName Desert Foxes
expect text.lblMyGuildDescription Fast and quiet
type txtMessage Welcome: dig in
tap btnSendChat
until text.lblMessageMe Welcome dig in
print profile.guildId

until text.lblMessageOth سلام دوستان
expect text.lblNameOth Bob
# A newcomer gets a row when the guild is next opened.
back
until section Home
tap Home/btnGuilds
until text.lblMyGuildMemberCount "2 / 50"
expect text.lblMyGuildScore 350
expect text.lblClientName[1] Bob
until "visible.Online Glow[2]" True
tap btnAid
until visible.btnSend True
expect visible.btnSend[2] False
expect text.lblSenderName Bob
expect text.lblCardName Rifle Squad
tap btnChat
type txtMessage Sorry I have none
tap btnSendChat

until "visible.Online Glow[2]" False
tap btnExitGuild
until visible.btnJoin True
expect profile.guildId none
DRIVE
ann=$device_pid
await_lines ann "$ann" 1

play_online bob --lang fa <<DRIVE
skip-tutorial
set profile.name Bob
set profile.trophy 250
until section Home
until id !-
tap Home/btnGuilds
until visible.btnJoin[6] True
type txtSearch no such guild
tap btnSearchGuild
until visible.lblNoGuildFounded True
type txtSearch foxes
tap btnSearchGuild
until text.lblGuildName Desert Foxes
expect text.lblGuildMembers 1 / 50
tap btnJoin
until text.lblMessageOth Welcome dig in
expect profile.guildId $(cat ann.out)
until "visible.Online Glow[2]" True
type txtMessage سلام دوستان
tap btnSendChat

tap btnAid
tap btnAidRequest
tap Aid/btnOk
expect popup Aid
tap Aid/Card[1]
tap Aid/btnOk
tap-again
until visible.btnRecieve True
tap btnChat
until text.lblMessageOth[1] Sorry I have none
tap btnExitGuild
until visible.btnSearchGuild True
expect profile.guildId none
DRIVE
wait "$ann"

! grep -q 'Desert Foxes' server-state/guilds.json || fail "the guild outlived its last member"
