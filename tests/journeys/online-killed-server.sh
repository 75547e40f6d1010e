# Without a server the battle is a draw for both. The refund reaches the server at the next start.
source "$root/tests/journeys/two-devices.bash"

cut_off="until visible.NoConnection True
$(settled PlayerTimeOut Draw 500)"
start_fragile_battle "$cut_off" "$cut_off"
kill -KILL "$server_pid"
wait "$ann"
wait "$bob"

start_server
expect_trophies_on_server ann 490
play_online ann <<<$'expect profile.trophy 500\nuntil sending False'
expect_trophies_on_server ann 500
