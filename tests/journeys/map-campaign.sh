to_the_map='until section Home
tap btnSinglePlayerOps
tap btnMainCampaign
until section Campaign'

# A locked mission is refused; the first is fought and won, and its gold is paid on the way back.
play_and_check_saved player <<DRIVE
skip-tutorial
set profile.gold 100
set profile.units_data "$(printf 'P0,L10;%.0s' {0..59})"
$to_the_map
tap Campaign/Mission2/btnMain
until text.lblMainText "Win the previous mission first." 2
expect section Campaign
tap Campaign/Mission1/btnMain
tap-again
autoplay
expect result Win
tap GoMainBase
until section Campaign
until visible.Campaign/Mission1/objStars/Middle True
expect visible.Campaign/Mission2/objLock False
expect profile.mc_prize 1
expect profile.gold 105
DRIVE

# Neither another visit nor a replay pays it again. Missions won elsewhere are all paid, and none past the last.
play player <<DRIVE
$to_the_map
tap Campaign/Mission1/btnMain
autoplay
tap GoMainBase
until section Campaign
tap Campaign/btnBack
until popup SinglePlayerOperations
expect profile.gold 105

set profile.mc_prize 18
set profile.mc_winno 25
tap btnMainCampaign
until visible.Campaign/Mission20/objStars/Middle True
expect profile.mc_prize 20
expect profile.gold 180
DRIVE
