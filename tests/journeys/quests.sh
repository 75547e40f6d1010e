# Two claims in quick succession: the first one's refresh must not offer the second again.
play_and_check_saved player <<'DRIVE'
skip-tutorial
set profile.gold 100
set profile.quests 000009
set tag.win_no 7
until section Home
tap btnQuests
until text.SideQuest1/lblProgress "7 / 3"
expect text.mainQuestItem/lblProgress Done!
tap mainQuestItem/btnClaim
tap-again
wait 0.5
tap SideQuest1/btnClaim
until profile.gold 110 1
tap-again
until profile.gold 115 1
wait 2
expect profile.gold 115
expect profile.quests 110009
expect tag.quests_no 2

# The main line has moved on to a goal that it borrows from the campaign, and that cannot be claimed yet.
expect text.mainQuestItem/lblProgress "0 / 1"
tap mainQuestItem/btnClaim
wait 2
expect profile.gold 115
DRIVE

# A claim is paid even when the list is closed at once.
play player <<'DRIVE'
set profile.mc_winno 1
until section Home
tap btnQuests
tap mainQuestItem/btnClaim
back
until profile.gold 120 2
expect profile.quests 210009
DRIVE
