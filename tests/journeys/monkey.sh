# Random play by three kinds of player, which between them cover the languages, the stores and the shapes of screen.
play newcomer --lang en --store GooglePlay --size 1040x780 <<<'monkey 250' >visits

play regular --lang fa --store CafeBazaar --size 1386x780 >>visits <<'DRIVE'
skip-tutorial
set profile.gold 40
set profile.chestlist_data "I1,T0;I2,T1;;"
monkey 350
DRIVE

# Nothing in this profile could come from play.
play stranger --lang ar --store GooglePlay --size 1733x780 >>visits <<'DRIVE'
skip-tutorial
set profile.avatar_no 99
set profile.gold 2147483647
set profile.money -5
set profile.trophy 2147483647
set profile.vicchest_no 99
set profile.mc_winno 99
set profile.units_data "P-1,L-1;P9999,L999"
set profile.chestlist_data "I99,T0;I-7,T5;;"
set profile.deck_data "I0;I0;I777;I-4"
monkey 350
DRIVE

screens=$(cut -d ' ' -f 1 visits | sort -u | wc -l)
((screens >= 15)) || fail "the monkey got to only $screens screens"

# A debug level alone lets no logged error pass. Offline, the game then logs every failed request as one, and the home
# screen makes one at once.
if play debugger --debug 1 >/dev/null 2>log <<<$'skip-tutorial\nmonkey 20'; then
    fail "the monkey let a logged error pass with only a debug level"
fi
grep -q 'the game logged an error' log || fail "the monkey failed on something else: $(tail -n 1 log)"

# A store whose every tag is damaged, at each launch: each reads as its reader's default, and the game logs no error.
# With the debug level the log says which tags were damaged, and the script lets its failed requests pass.
play regular --lang ar >/dev/null <<<$'garble-tags\nmonkey 200'
play regular --lang en --debug 1 >garbled 2>log <<<$'garble-tags\npass-errors\nmonkey 200'
sale=$(sed -n 's/^tag\.salecard_0 //p' garbled)
grep -qF "Tag salecard_0 : '$sale' offers no card. Default Value will be used Instead" log ||
    fail "the damaged sale was not logged"
