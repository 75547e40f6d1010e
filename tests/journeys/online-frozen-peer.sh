# The one who stays wins. The one whose device stood still wakes to a draw, and gets the battle's charge back.
source "$root/tests/journeys/two-devices.bash"

start_fragile_battle "$(settled OpponentTimeOut Win ">500")" "$(settled PlayerTimeOut Draw 500)"
kill -STOP "$bob"
wait "$ann"
# Ann's count began at Bob's last ping, which left a little before he froze.
sleep 2
kill -CONT "$bob"
wait "$bob"

expect_settled_on_server ann
expect_settled_on_server bob
