# Whatever happens to one stored file, the player is there at the next start, as last saved or as saved before that.
mkdir -p server-state/files
cp "$root/data/database.txt" server-state/files/CommonDB.info
echo '[]' >server-state/files/DicEn.txt
start_server
id=$(play_online saved <<<$'skip-tutorial\nset profile.gold 111\nuntil id !-\nprint id')
play saved <<<'set profile.gold 222'
expect_same "the stored files" "$(LC_ALL=C ls saved | xargs)" \
    "CommonDB.info DicEn.txt commondb.dat preferences.dat preferences.dat.copy"

empty() { : >"$1"; }
halve() { truncate --size $(($(stat -c %s "$1") / 2)) "$1"; }
garble() { printf 'garbled' | dd of="$1" bs=1 seek=100 conv=notrunc status=none; }

survives() {
    rm -rf device
    cp -r saved device
    "$1" "device/$2"
    gold=$(play device <<<"expect id $id"$'\nprint profile.gold\nexpect dialog ""') || fail "no start after $1 $2"
    [[ $gold == 222 || ($gold == 111 && $2 == preferences.dat) ]] || fail "$gold gold after $1 $2"
}
for file in saved/*; do
    for harm in empty halve garble; do
        survives "$harm" "${file#saved/}"
    done
done
# So it stands for a moment in the middle of every save.
survives rm preferences.dat

# With both copies gone the player is told, and the server's copy is safe from the new profile.
garble saved/preferences.dat
garble saved/preferences.dat.copy
play saved <<<$'expect profile.gold !222\nexpect id -\nprint dialog' | grep -q . || fail "the loss was not told"
