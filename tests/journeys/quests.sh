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

# A quest that asks for a rating leads there, and five stars go straight to the store and complete it.
sed 's/,quest_training_desc,tut_steps,10,/,quest_training_desc,rate_us,1,/' "$root/data/database.txt" >rating.txt
play critic --database rating.txt <<'DRIVE'
skip-tutorial
until section Home
tap btnQuests
expect visible.mainQuestItem/btnClaim False
tap mainQuestItem/btnGo
until popup RateUs 1
tap "Place 5"
until popup None 2
expect tag.rate_us 1
tap btnQuests
tap mainQuestItem/btnClaim
until profile.gold 110 2
DRIVE
