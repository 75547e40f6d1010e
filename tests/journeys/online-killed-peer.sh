# The one who stays wins. The one whose game was killed is left with the battle's charge.
source "$root/tests/journeys/two-devices.bash"

start_fragile_battle "until visible.OpponentSlowConnection True
$(settled OpponentTimeOut Win ">500")" 'wait 600'
kill -KILL "$bob"
wait "$ann"

expect_settled_on_server ann
expect_trophies_on_server bob 490
play bob <<<'expect profile.trophy 490'
