# An account is restored on a second device by its code.
start_server
deck='I36;I25;I28;I2;I9;I8;I1;I0;'
printed=$(play_online phone <<SCRIPT
skip-tutorial
until id !-
set profile.name Maverick
set profile.gold 4321
set profile.trophy 777
set profile.deck_data $deck
until section Home
tap btnProfile
tap btnManualRecovery
tap btnCopy
print id
print clipboard
wait 1
SCRIPT
)
{ read -r id && read -r code; } <<<"$printed"

play_online tablet <<SCRIPT
skip-tutorial
until id !-
until section Home
tap btnProfile
tap btnManualRecovery
type SaveRestore/inputCode twelve-signs
tap btnRestore
expect id !$id
type SaveRestore/inputCode $code
tap btnRestore
until id $id
until popup ClientProperties
expect text.ClientProperties/lblClientName Maverick
back
until text.TopWidget/lblGold 4,321
expect text.Home/lblTrophy 777
SCRIPT

# Neither the card screen under the pop-ups nor the stored decks keep the cards of the replaced account.
play_online laptop <<SCRIPT
skip-tutorial
until id !-
until section Home
tap btnCards
until visible.btnDeck1 True
tap btnSetting
tap btnSaveRestore
type SaveRestore/inputCode $code
tap btnRestore
until id $id
expect section Home
expect tag.deck_1 $deck
SCRIPT

play tablet <<SCRIPT
expect profile.gold 4321
expect id $id
SCRIPT
