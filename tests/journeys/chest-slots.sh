# A won battle drops a chest, which the slots show only once it has landed; then stars count the win.
won=$(play player <<DRIVE
skip-tutorial
until section Home
stage battle 0 host
# The opponent has copied the first-level cards by now, and stands no chance.
set profile.units_data "$(printf 'P0,L10;%.0s' {0..59})"
autoplay
expect result Win
tap GoMainBase
until section Home
until visible.chestAnimation/iconChest True 1
expect visible.ChestSlot0/lblEmptySlot True
until visible.ChestSlot0/iconWaiting True 3
expect text.lblVictoryChestWinNo "0 / 3"
until text.lblVictoryChestWinNo "1 / 3" 8
print profile.chestlist_data
DRIVE
)
[[ $won =~ ^I([0-9]+),T0 ]] || fail "no chest waits in the first slot: $won"
chest=${BASH_REMATCH[1]}

# It is started, then hurried for exactly the gold that the player has, and opened card by card.
price=$(play player <<'DRIVE'
until section Home
tap ChestSlot0/OpenChest
until visible.objStart/Label True
tap OpenChest/btnOK
tap-again
until popup None
expect tag.chest_start 1
expect visible.ChestSlot0/iconUnlocking True
print text.ChestSlot0/lblGoldAmount
DRIVE
)
cp -r player poor
play_and_check_saved player <<DRIVE
set profile.gold $price
until section Home
tap ChestSlot0/OpenChest
until visible.lblHurryGold True
expect text.lblHurryGold $price
tap OpenChest/btnOK
tap-again
back
$(take_chest_rewards "$chest")
expect popup None
expect tag.chest_hurry $price
expect tag.chest_opened_ChestSlot 1
expect tag.chest_opened_$chest 1
expect visible.ChestSlot0/lblEmptySlot True
DRIVE

# One gold short, the chest stays shut.
play poor <<DRIVE
set profile.gold $((price - 1))
until section Home
tap ChestSlot0/OpenChest
tap OpenChest/btnOK
wait 1
expect visible.OpeningChestEffect/BackButton False
expect profile.gold $((price - 1))
expect visible.ChestSlot0/iconUnlocking True
DRIVE

# Left alone, a wooden chest is due after a quarter of its four minutes, and opens without the pop-up.
play patient <<DRIVE
skip-tutorial
set profile.chestlist_data "I0,T0;;;"
set profile.gold 1000
set profile.money 2000
until section Home
tap ChestSlot0/OpenChest
until text.lblChestTime 4m
tap OpenChest/btnOK
wait 58
expect visible.ChestSlot0/iconDue False
until visible.ChestSlot0/iconDue True 4
tap ChestSlot0/OpenChest
tap-again
expect popup None
until visible.ChestCard0/lblParts True
expect text.ChestCard0/lblParts 1,000
until text.ChestCard0/lblParts 1,002 3
$(take_chest_rewards 0)
expect profile.gold 1002
expect profile.money 2040
DRIVE
