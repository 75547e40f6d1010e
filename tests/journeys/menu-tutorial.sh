# The privacy question and the menu tutorial: in one go, and with the game quit and started again at every step.

# steps NUMBER...: the lines that wait for each step, find the back key without effect, and tap the spotlight.
steps() {
    for number in "$@"; do
        printf '%s\n' "until visible.panelMain True" "expect tag.tut_steps $number" back "expect popup !Exit" \
            "wait 1" "tap Tutorial/btnMain"
        [ "$number" != 2 ] || take_chest_rewards 2
        echo "until visible.panelMain False"
    done
}

# The name keeps a later launch from asking for one.
after_first_battle='set tag.tut_steps 1
set profile.name Rookie
until popup PrivacyPolicy'

is_over='expect tag.tut_steps 10
wait 5
expect visible.panelMain False'

play patient <<SCRIPT
$after_first_battle
tap btnMoreInfo
tap btnFullPrivacyPolicy
expect url https://lanefront.example/privacy
tap PrivacyPolicy/btnBack
tap btnAccept
expect tag.gdpr_consent 1
$(steps 2 3 4 5 6 7 8 9)
until section OnlineSearch
wait 1
back
until section Home
$is_over
SCRIPT

play restless <<SCRIPT
$after_first_battle
tap btnDecline
expect tag.gdpr_consent 0
SCRIPT
# The steps on the card screen begin again from the way there.
for launch in 2 3 "3 4" "3 4 5" "3 4 5 6" 7 8 9; do
    steps $launch | play restless
done
play restless <<<"until section Home"$'\n'"$is_over"
expect_same "the rifle squad's level" "$(play restless <<<'print profile.units_data' | sed 's/;.*//; s/.*,//')" L2

# Closed unanswered, the question lets the tutorial go on, and comes again at the next launch.
play closing <<SCRIPT
$after_first_battle
tap PrivacyPolicy/btnClose
until popup None
expect tag.tut_steps 2
until visible.panelMain True
SCRIPT
play closing <<'SCRIPT'
until popup PrivacyPolicy
expect tag.tut_steps 2
tap btnAccept
expect tag.gdpr_consent 1
SCRIPT

# A tutorial battle left unfinished brings the privacy question at the next launch. The start-up hide of every screen
# comes before it is asked, and leaves the tutorial waiting for it.
play interrupted <<'SCRIPT'
until section MissionStartingTutorial
expect tag.tut_steps 1
SCRIPT
play interrupted <<'SCRIPT'
until popup PrivacyPolicy
expect tag.tut_steps 1
back
until popup None
expect tag.tut_steps 2
SCRIPT
play interrupted <<'SCRIPT'
until popup PrivacyPolicy
tap btnDecline
expect tag.tut_steps 2
expect tag.gdpr_consent 0
SCRIPT

# A spotlight whose card is scrolled away lets go of the screen, and returns with the card.
play curious <<SCRIPT
set tag.tut_steps 3
set tag.gdpr_consent 1
$(steps 3 | head -n -1)
until section Cards
open popup.Info
wait 2
back
tap btnBombs
wait 3
expect visible.panelMain False
tap Cards/btnAll
$(steps 4)
SCRIPT
