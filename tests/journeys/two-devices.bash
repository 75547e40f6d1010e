# What the journeys of two people share. Both begin with 500 trophies, and with enough wins to be spared the bots.

# enlist DEVICE NAME UNITS: readies a player with those card levels, in virtual time.
enlist() {
    play "$1" --database database.txt <<DRIVE
skip-tutorial
set profile.name $2
set profile.trophy 500
set profile.units_data $3
set profile.deck_data ${deck:-I0;I1;I8;I9;I0;I1;I8;I9;}
set tag.win_no 6
set tag.rate_us 1
DRIVE
}

# meet DEVICE <SCRIPT: from Home through the search screen into the battle, and then on with the script.
meet() {
    { cat <<'DRIVE' && cat; } >"$1.drive"
until section Home
until id !-
until sending False
print id
tap Home/btnOnlineOps
tap btnQuickBattle
expect section OnlineSearch
until state MissionAction 120
DRIVE
    start_device "$1" --server "$server" --database database.txt --digests "$1.digests" <"$1.drive"
}

# settled REASON RESULT TROPHIES: the lines that see a battle's end through, and print the trophies.
settled() {
    cat <<DRIVE
until section MissionEnding 120
expect reason $1
expect result $2
expect profile.trophy $3
until sending False
print profile.trophy
DRIVE
}

# expect_trophies_on_server DEVICE TROPHIES
expect_trophies_on_server() {
    expect_same "the trophies of $1 on the server" "$(on_server "$(head -n 1 "$1.out")" trophy)" "$2"
}

# expect_settled_on_server DEVICE: the server has the trophies that the device ended with.
expect_settled_on_server() {
    expect_trophies_on_server "$1" "$(tail -n 1 "$1.out")"
}

# start_fragile_battle ANN_SCRIPT BOB_SCRIPT: returns once the battle is under way. Sets $ann and $bob to the processes.
start_fragile_battle() {
    # The first ping, too, must come within the time-out, and the loading and the countdown lie before it.
    database_with SearchMin=60 SearchMax=60 SlowTimeout=2 LostTimeout=12 >database.txt
    enlist ann Ann 'L1;'
    enlist bob Bob 'L1;'
    start_server
    local under_way=$'until step >30\nexpect profile.trophy 490\nuntil sending False\nprint step'
    meet ann <<<"$under_way"$'\n'"$1"
    ann=$device_pid
    meet bob <<<"$under_way"$'\n'"$2"
    bob=$device_pid
    await_lines ann "$ann" 2
    await_lines bob "$bob" 2
}
