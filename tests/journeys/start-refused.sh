# Whatever cannot be started is told in one line, with an exit code and never with a signal.
game=$(dirname "$drive")/lanefront

# refuses CODE WORDS COMMAND...
refuses() {
    local code=0
    "${@:3}" 2>told || code=$?
    expect_same "the exit code that goes with '$2'" "$code" "$1"
    [[ $(wc -l <told) == 1 && $(<told) == *"$2"* ]] || fail "${*:3} told '$(<told)', expected '$2'"
}

for option in --bogus '--size 10x10' '--size wide' '--server nowhere' '--store Corner' '--debug 3' --lang; do
    refuses 2 "${option% *}" "$game" $option
done
for option in '--seed x' '--database missing' '--digests missing/file' missing.drive; do
    refuses 2 "${option#* }" "$drive" $option
done </dev/null
for line in jump wait 'wait soon' 'until section' 'print nothing' 'set profile.gold' 'open section.Nowhere' 'drag "Home'; do
    refuses 2 "line 2: $line" "$drive" <<<$'# The line is named.\n'"$line"
done
refuses 1 "line 1: expect state Nonsense: found 'MainMenu'" "$drive" <<<'expect state Nonsense'

# refuses_database WORDS <TEXT
refuses_database() {
    cat >database.txt
    refuses 2 "$1" "$drive" --database database.txt </dev/null
}
sound=$root/data/database.txt
refuses_database "Section: Game Info Not Founded!" </dev/null
sed 's/$/\r/' "$sound" | refuses_database "Section: Game Info Not Founded!"
sed 's/^#Cards$/#cards/' "$sound" | refuses_database "Section: Cards Not Founded!"
sed '/^6,Online AI income/d' "$sound" | refuses_database "Difficulty data mismatch"
sed '/card_castle,/,/^#/{/^#/!d}' "$sound" | refuses_database "Section: Cards has no row 59"
database_with BattleTime=long | refuses_database "Section: Battle Params row 0: 'long' is not a whole number"
database_with Deck=0-1-777 | refuses_database "Section: Default Client names card 777"

# A database that wants a newer game stops the start at the splash screen, with a dialog.
database_with MinVersion=999 >database.txt
play outdated --database database.txt <<<$'wait 10\nexpect section SplashScreen\nprint dialog' | grep -q . ||
    fail "no upgrade was asked for"

refuses 1 "OpenGL ES 3.0 is not available" env SDL_VIDEODRIVER=dummy "$game" --data-dir device
mkdir -p bare/bin
ln "$game" bare/bin 2>/dev/null || cp "$game" bare/bin
refuses 1 "The game's files are missing" bare/bin/lanefront --data-dir device
