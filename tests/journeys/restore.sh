# An account is restored on a second device by its code.
start_server
printed=$(play_online phone <<'SCRIPT'
skip-tutorial
until id !-
set profile.name Maverick
set profile.gold 4321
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
SCRIPT

play tablet <<SCRIPT
expect profile.gold 4321
expect id $id
SCRIPT
