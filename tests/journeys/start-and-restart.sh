# The game starts in its order and makes a player, who is the same after a restart. What is won without a connection
# reaches the server at the next start.
start_server
first=$(play_online device --debug 1 2>log <<'DRIVE'
skip-tutorial
until id !-
until section Home
print id
print profile.name
DRIVE
)
id=$(head -n 1 <<<"$first")

cat >order <<'LINES'
Getting Server Time...
Loading new Dic File...
Init Dic File...
Writing CommonDB for the first time
Loading new CommonDB File...
CommonDB Loading Info Started...
DB Load Info Done
Game Manager Started!
Finalizing Client Data!
Total Sessions : 1
LINES
grep -Fxf order log | diff order - || fail "the start took another order"

offline=$(play device --seed 2 <<'DRIVE'
until section Home
expect tag.sessions 2
print id
print profile.name
stage battle 0 host
stage win
until section MissionEnding
print profile.trophy
DRIVE
)
won=$(tail -n 1 <<<"$offline")
((won > 0)) || fail "the battle won no trophies"
expect_same "after a restart" "$(head -n 2 <<<"$offline")" "$first"
expect_same "before the next start" "$(on_server "$id" trophy)" 0

play_online device <<<"expect profile.trophy $won"$'\nuntil sending False'
expect_same "after the next start" "$(on_server "$id" trophy)" "$won"
