# Ann adds Bob by his code and invites him. He accepts on the banner, and both play the same battle.
database_with BattleTime=6 InitScore=3000 >database.txt
start_server

fight='until state MissionAction 120
autoplay
expect reason TimeUp
expect profile.trophy 500'

start_device bob --server "$server" --database database.txt --digests bob.digests <<DRIVE
skip-tutorial
set profile.name Bob
set tag.music_volume 0.25
set profile.trophy 500
until section Home
until id !-
until sending False
tap Home/btnOnlineOps
tap btnPlayVsFriend
tap btnCopyID
# No pop-up may stay over the battle, however many are open.
open popup.Setting
print clipboard

until text.lblHostName Ann 120
tap friendBattleInvitation/btnStart
until text.MissionStarting/lblOppName Ann 120
expect visible.btnCopyID False
# The profile pop-up stores its sliders as it closes, but it was never open.
expect tag.music_volume 0.25
$fight
DRIVE
bob=$device_pid
await_lines bob "$bob" 1

play_online ann --database database.txt --digests ann.digests <<DRIVE
skip-tutorial
set profile.name Ann
set profile.trophy 500
until section Home
until id !-
tap Home/btnOnlineOps
tap btnPlayVsFriend
type txtFriendInvCode Bob
expect visible.iconNOK True
type txtFriendInvCode $(cat bob.out)
expect visible.iconOK True
tap btnAddFriend
until text.PlayVSFriend/lblOppName Bob
until visible.iconChallenge True
tap PlayVSFriend/btnStart
until text.MissionStarting/lblOppName Bob 120
$fight

tap GoMainBase
until popup PlayVSFriend
until text.PlayVSFriend/lblOppName Bob
tap btnRemove
expect pref.friend_inv_0 -
expect visible.btnFriend False
DRIVE
wait "$bob"
cmp ann.digests bob.digests || fail "the two battles parted"
