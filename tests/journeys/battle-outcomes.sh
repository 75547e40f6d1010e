# A defeat and a draw show their own results and are settled as such.
play loser <<'DRIVE'
skip-tutorial
set profile.trophy 500
until section Home
stage battle 0 guest
stage lose
until visible.GoMainBase True
expect result Lose
expect visible.ShineDefeat True
expect visible.BackChest False
expect text.MissionEnding/lblTrophy -30
expect profile.trophy 470
tap GoMainBase
until section Home
expect tag.lose_no 1
DRIVE

# A battle that is left keeps its charge, but only as much of it as the player had.
play deserter <<'DRIVE'
skip-tutorial
set profile.trophy 4
until section Home
stage battle 0 host
expect profile.trophy -6
tap btnPaused
tap btnExit
until section Home
expect profile.trophy 0
DRIVE

# In five seconds nobody reaches a castle.
database_with BattleTime=5 >short.txt
play drawer --database short.txt <<'DRIVE'
skip-tutorial
set profile.trophy 500
until section Home
stage battle 0 host
until visible.GoMainBase True
expect reason TimeUp
expect step 201
expect visible.ShineDefeat True
expect text.MissionEnding/lblTrophy 0
expect profile.trophy 500
tap GoMainBase
until section Home
DRIVE
