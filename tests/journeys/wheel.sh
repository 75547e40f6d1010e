play_and_check_saved player --store CafeBazaar <<'DRIVE'
skip-tutorial
set profile.gold 100
until visible.btnFreeVid True
tap btnFreeVid

# A video that is closed, backed out of, fails to play or cannot be fetched unlocks nothing.
tap BtnMain
tap btnSkip
wait 6
expect visible.objSpin False
tap BtnMain
until visible.HouseCard True
back
wait 6
expect popup WheelOfFortune
expect visible.objSpin False
ad-fault Show
tap BtnMain
wait 6
expect visible.objSpin False
ad-fault Request
tap BtnMain
until visible.LoadingAd True 1
until visible.lblMainText True 5
expect visible.LoadingAd False
expect visible.objSpin False
expect tag.vid_req_SpinWheel 4

# One that is watched buys one spin, and the first spin wins the jackpot, also when the wheel is left halfway.
ad-fault None
tap BtnMain
tap-again
until visible.objSpin True 7
tap BtnMain
tap-again
wait 2
back
wait 10
expect profile.gold 100
tap btnFreeVid
until visible.objOK True 8
expect profile.gold 150
tap BtnMain
tap-again
until popup None
expect tag.spin_wheel 1
expect tag.vid_req_SpinWheel 5

# The wheel rests for ten seconds.
tap btnFreeVid
until visible.objComebakLater True 1
until visible.objView/Label True 11
expect profile.gold 150
DRIVE

# The other region has no network, and so offers no wheel.
play abroad <<'DRIVE'
skip-tutorial
until section Home
wait 3
expect visible.btnFreeVid False
DRIVE
