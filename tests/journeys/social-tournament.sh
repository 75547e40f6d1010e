# A defeat costs the last life and gold buys another. The win that follows fills the ring, and its chest opens once.
start_server

# battle win|lose: the lines of one tournament battle, from its screen and back.
battle() {
    cat <<DRIVE
tap btnStartBattle
expect section OnlineSearch
until state MissionAction 120
stage $1
until visible.GoMainBase True
tap GoMainBase
until section WeeklyTournament
DRIVE
}

clock=$(play_online player <<'DRIVE'
skip-tutorial
until section Home
until tag.wt_no >0
set tag.rate_us 1
set profile.gold 20
set profile.wt_chest_steps 2
print clock
DRIVE
)

play_online player >report <<DRIVE
until section Home
set profile.wt_life_time $((clock - 1800))
until sending False
tap Home/btnOnlineOps
tap btnWeeklyTournament
until text.lblLifeCount 1
tap btnChest
expect profile.wt_chest_opened 0
$(battle lose)
until text.lblLifeCount 0
until text.WeeklyTournament/lblTrophy 0

tap btnStartBattle
until popup RechargeLife
tap btnSpendGold
tap-again
expect profile.gold 5
until text.lblLifeCount 1
$(battle win)
until text.lblLifeCount 1
until text.WeeklyTournament/lblTrophy 5
until text.lblRemainingChests 4/5
until text.lblChestNotifCount 1

# With two chests earned, a double tap still opens one.
set profile.wt_chest_steps 6
until text.lblChestNotifCount 2
tap btnChest
tap-again
$(take_chest_rewards 3)
expect profile.wt_chest_opened 1
until text.lblChestNotifCount 1
until sending False
print id
print profile.gold
DRIVE

{ read -r id && read -r gold; } <report
expect_same "on the server" "$(for key in gold wt_trophy wt_chest_opened; do on_server "$id" $key; done | xargs)" "$gold 5 1"

# A video gives a life too, where there are videos.
play_online player --store CafeBazaar <<DRIVE
until section Home
set profile.wt_life_time $clock
tap Home/btnOnlineOps
tap btnWeeklyTournament
until text.lblLifeCount 0
until sending False
tap btnStartBattle
tap RechargeLife/btnShowVideo
until text.lblLifeCount 1
until popup None
DRIVE
