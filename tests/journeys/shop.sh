# Today's sale: 4 free rifle squads, 10 machine gunners at 3 gold each, and a slot that names no card.
in_the_shop='skip-tutorial
until section Home
until profile.dailysale_end_time >0 2
set tag.salecard_0 0;4;0
set tag.salecard_1 2;10;0
set tag.salecard_2 4000;1;0
set profile.money 0
tap btnSale
until popup Shop'

play_and_check_saved player <<DRIVE
$in_the_shop
set profile.gold 62
tap "Sale 0"
tap-again
expect popup Shop
expect tag.salecard_0 0;4;1
expect tag.buy_salecard_gold 1

tap "Sale 1"
tap btnYes
tap-again
expect profile.gold 32
expect tag.salecard_1 2;10;1
wait 0.4
tap "Sale 1"
tap "Sale 2"
expect popup Shop

tap GotoMoney
wait 1.1
tap "Exchange 0"
tap btnYes
tap-again
expect profile.gold 12
expect profile.money 400

tap GotoChest
wait 1.1
tap "Chest 0"
tap OpenChest/btnOK
tap-again
$(take_chest_rewards 0)
expect tag.chest_bought 12
expect profile.gold 2
expect profile.money 440
DRIVE

# One gold short buys nothing.
play poor <<DRIVE
$in_the_shop
set profile.gold 29
tap "Sale 1"
tap btnYes
expect popup Shop
expect tag.salecard_1 2;10;0
set profile.gold 19
tap GotoMoney
wait 1.1
tap "Exchange 0"
tap btnYes
expect profile.gold 19
expect profile.money 0
DRIVE

# The sale ends while the question is open: the new card is not sold at the old price.
play late <<DRIVE
$in_the_shop
set profile.gold 100
tap "Sale 1"
set profile.dailysale_end_time 1
until tag.salecard_1 !2;10;0 2
tap btnYes
expect profile.gold 100
DRIVE

# A video pays its gold.
play viewer --store CafeBazaar <<DRIVE
$in_the_shop
set profile.gold 0
tap GotoVideo
until "visible.Video 0/objPriceBlink" True 10
wait 1.1
tap "Video 0"
until profile.gold >0 15
DRIVE
