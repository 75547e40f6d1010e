# Two people of unlike card levels fight over a slow link. Both devices play the same battle, step for step.
source "$root/tests/journeys/two-devices.bash"

database_with SearchMin=60 SearchMax=60 BattleTime=10 InitScore=3000 >database.txt
deck='I36;I8;I36;I8;I36;I8;I36;I8;' enlist ann Ann ';;;;;;;;L4;;;;;;;;;;;;;;;;;;;;;;;;;;;;L3;'
deck='I0;I8;I0;I8;I0;I8;I0;I8;' enlist bob Bob 'L3;;;;;;;;L2;'
start_server --delay 20-400

meet ann <<DRIVE
print side
expect left Player
tap btnChat
tap ChatItem1
play-card Vehicle -300 0
play-card Bomb 540 0
$(settled PlayerWon Win ">500")
until text.MissionEnding/lblOppName Bob
until visible.GoMainBase True
tap GoMainBase
until section Home
DRIVE
ann=$device_pid

meet bob <<DRIVE
print side
expect left Player
until text.chatFinalOpponent Well played! 10
play-card Vehicle -300 0
play-card Soldier -300 60
$(settled OpponentWon Lose "<500")
until text.MissionEnding/lblOppName Ann
DRIVE
wait "$device_pid"
wait "$ann"

expect_same "the sides" "$(sed -sn 2p ann.out bob.out | sort | xargs)" "guest host"
expect_same "the steps played" "$(wc -l <ann.digests)" 401
cmp ann.digests bob.digests || fail "the two battles parted"
expect_settled_on_server ann
expect_settled_on_server bob
