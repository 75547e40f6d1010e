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

# A store whose every tag is damaged, at each launch: each reads as its reader's default, and the game logs no error.
# With the debug level, which lets errors pass, the log says which tags were damaged.
play regular --lang ar >/dev/null <<<$'garble-tags\nmonkey 200'
play regular --lang en --debug 1 >garbled 2>log <<<$'garble-tags\nmonkey 200'
sale=$(sed -n 's/^tag\.salecard_0 //p' garbled)
grep -qF "Tag salecard_0 : '$sale' offers no card. Default Value will be used Instead" log ||
    fail "the damaged sale was not logged"
