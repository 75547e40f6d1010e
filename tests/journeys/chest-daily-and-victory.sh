# Each of the two chests pays once however often it is tapped, and the last victory chest leads back to the first.
play_and_check_saved player <<DRIVE
skip-tutorial
set profile.gold 100
set profile.money 1000
set profile.vicchest_no 2
set profile.vicchest_winno 7
until section Home
tap btnDailyChest
tap-again
$(take_chest_rewards 2)
expect profile.gold 106
expect profile.money 1180
expect visible.btnDailyChest False
expect visible.DailyChest/lblTimer True

tap btnVictoryChest
tap-again
$(take_chest_rewards 5)
expect profile.gold 126
expect profile.money 1680
expect profile.vicchest_no 0
expect profile.vicchest_winno 0
expect tag.chest_opened_DailyChest 1
expect tag.chest_opened_VictoryChest 1
DRIVE

# Both are still resting at the next launch.
play player <<'DRIVE'
until section Home
until visible.VictoryChest/lblTimer True 2
expect visible.DailyChest/lblTimer True
expect visible.btnDailyChest False
expect visible.btnVictoryChest False
DRIVE
