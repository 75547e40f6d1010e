# The game is killed while it saves as fast as it can. Each save raises gold and money together, so a profile in which
# they differ is a torn one.
name=$(play device <<<$'skip-tutorial\nset profile.gold 0\nset profile.money 0\nprint profile.name')
saved=0

for saves in 1 2 5 13 34 89; do
    for amount in $(seq $((saved + 1)) $((saved + 2000))); do
        printf 'set profile.gold %s\nset profile.money %s\nwait 0.01\nprint step\n' "$amount" "$amount"
    done >script
    echo 'wait 1000000' >>script
    start_device device <script
    await_lines device "$device_pid" "$saves"
    kill -KILL "$device_pid"
    wait "$device_pid" 2>/dev/null || true

    { read -r gold && read -r money; } < <(play device <<<"expect profile.name $name"$'\nprint profile.gold\nprint profile.money')
    wait $!
    expect_same "the money beside $gold gold" "$money" "$gold"
    ((gold >= saved)) || fail "fell back from $saved to $gold"
    saved=$gold
done
((saved > 0)) || fail "nothing was ever saved"
expect_same "files set aside as damaged" "$(find device -name '*damaged*')" ""
