# The first defeat is followed by an interstitial, which pays nothing; the next defeat is not.
play player --store CafeBazaar <<'DRIVE'
skip-tutorial
set profile.gold 100
until section Home
stage battle 0 host
stage lose
until visible.GoMainBase True
tap GoMainBase
until visible.HouseCard True 1
until visible.HouseCard False 6
until section Home
expect profile.gold 100
stage battle 0 host
stage lose
until visible.GoMainBase True
tap GoMainBase
until section Home
expect tag.vid_req_Interstitial 1
DRIVE
