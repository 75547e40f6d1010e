# The rifle squad has its four parts, the bazooka team none, and the machine gunner is at the top.
recruit='skip-tutorial
set profile.units_data P4,L1;P0,L1;P999,L10;
until section Home
tap btnCards
wait 1.4'

# offer_upgrade UID
offer_upgrade() {
    printf 'tap "Card %s"\nwait 0.6\ntap CardInfo/btnUpgrade\n' "$1"
}

# Exactly the price suffices, and a second tap charges nothing.
play_and_check_saved player <<DRIVE
$recruit
set profile.money 50
set profile.gold 18
$(offer_upgrade 0)
tap CardUpgrade/btnUpgrade
tap-again
expect profile.money 0
expect tag.unit_upgrade 50
until visible.UpgradeCelebration/lblNewLevel True 1
expect text.lblNewLevel "Level 2"
expect "text.Card 0/lblParts" 0/10

$(offer_upgrade 1)
until visible.lblUpgradeSoonerCost True 1
expect visible.CardUpgrade/btnUpgrade False
expect text.lblUpgradeSoonerCost 8
tap btnUpgradeSooner
tap-again
expect profile.gold 10
expect "text.Card 1/lblParts" 0/10

$(offer_upgrade 2)
expect popup None

tap btnSoldiers
wait 1
set profile.gold 310
tap "Card 3/btnUnlocked"
tap-again
expect profile.gold 160
expect "text.Card 3/lblParts" 1/4
expect "visible.Card 3/btnUnlocked" False
DRIVE

# One short of the price, the player is sent to the shop and keeps everything.
play poor <<DRIVE
$recruit
set profile.money 49
set profile.gold 7
$(offer_upgrade 0)
tap CardUpgrade/btnUpgrade
until popup Shop 1
wait 0.4
tap "Exchange 2"
back
wait 0.6
back
$(offer_upgrade 1)
tap btnUpgradeSooner
until popup Shop 1
wait 0.4
back
tap btnSoldiers
wait 1
tap "Card 3/btnUnlocked"
until popup Shop 1
wait 0.4
expect profile.money 49
expect profile.gold 7
expect "text.Card 0/lblParts" 4/4
expect "text.Card 1/lblParts" 0/4
DRIVE

# The headquarters are upgraded like a card, and the arenas open at the player's own.
play builder <<DRIVE
skip-tutorial
set profile.units_data "$(printf 'P1,L1;%.0s' {0..59})"
set profile.gold 6
set profile.trophy 1700
until section Home
tap btnHQ
tap HQ/btnUpgrade
# The pop-up's own button comes up under the same finger.
wait 0.1
tap-again
expect profile.gold 6
tap btnUpgradeSooner
expect profile.gold 0
expect text.lblCastleLevel "Lv. 2"
expect text.lblCastleHealth 1,650
tap btnBack
tap btnArenas
until text.Arenas/lblArenaName "Viper Jungle" 1
tap ArrowRight
expect text.lblMinTrophy 2,000+
expect visible.ArrowRight False
DRIVE
