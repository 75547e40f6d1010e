to_the_map='until section Home
tap btnSinglePlayerOps
tap btnDailyChallenge
until section DailyChallenge'

# The first step is won, the second waits for its chest to be collected, and two taps open that chest once.
play_and_check_saved player <<DRIVE
skip-tutorial
set profile.gold 100
set profile.units_data "$(printf 'P0,L10;%.0s' {0..59})"
$to_the_map
tap DailyChallenge/Mission1/btnMain
until text.lblGetReady "Get ready! 5" 2
back
until text.lblGetReady "Get ready! 1" 5
expect section DailyChallenge
autoplay
expect result Win
tap GoMainBase
until section DailyChallenge
expect profile.dc_winno 1
expect profile.dc_loseno 0

tap DailyChallenge/Mission2/btnMain
until text.lblMainText "Collect your last prize first." 2
tap DailyChallenge/Mission1/btnMain
tap-again
$(take_chest_rewards 0)
tap DailyChallenge/Mission1/btnMain
wait 1
expect visible.OpeningChestEffect/BackButton False
expect profile.dc_chest 1
# Two gold, and one for each of the eight parts that no card needs any more.
expect profile.gold 110
DRIVE

# Two losses leave the run open; the last step's chest ends it.
play player <<DRIVE
set profile.dc_winno 10
set profile.dc_chest 9
set profile.dc_loseno 2
$to_the_map
until visible.Loss2 True
expect visible.Loss3 False
tap DailyChallenge/Mission10/btnMain
$(take_chest_rewards 4)
expect profile.dc_winno 0
until visible.lblNextChallenge True 2
expect visible.Loss3 True
tap DailyChallenge/Mission10/btnMain
until text.lblMainText "The next challenge has not begun yet." 2
DRIVE
