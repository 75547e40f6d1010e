# Two players stand on both leaderboards, in opposite orders. A comma in a name moves no number.
start_server

# join DEVICE NAME TROPHIES WEEKLY_TROPHIES <SCRIPT
join() {
    play_online "$1" <<DRIVE
skip-tutorial
until section Home
until tag.wt_no >0
set profile.name $2
set profile.trophy $3
set profile.wt_trophy $4
until sending False
$(cat)
DRIVE
}

join ann "Ann, 7th Army" 5000 900 </dev/null
join bob Bob 4000 1200 <<'DRIVE'
tap Home/btnLeaderBoard
until text.LeaderBoard/lblMyRank "My rank: 2"
expect text.LeaderBoard/lblMyScore My trophies: 4,000
expect text.LeaderBoard/lblClientName[1] Ann, 7th Army
expect text.LeaderBoard/lblClientScore[1] 5,000
expect text.LeaderBoard/lblClientName[2] Bob
expect visible.LeaderBoard/iconWTCup False
back

tap Home/btnOnlineOps
tap btnWeeklyTournament
until text.WeeklyTournament/lblMyRank "My rank: 1"
until text.WeeklyTournament/lblClientName[2] Ann, 7th Army
until text.WeeklyTournament/lblClientScore[2] 900
tap btnLeaderboard
until text.LeaderBoard/lblMyRank "My rank: 1"
expect text.LeaderBoard/lblMyScore My trophies: 1,200
expect text.LeaderBoard/lblClientName[1] Bob
expect text.LeaderBoard/lblClientName[2] Ann, 7th Army
expect visible.LeaderBoard/iconQBCup False
DRIVE
