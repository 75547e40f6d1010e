# The gift code, the rating, the start pop-up and quitting.
sed '/^#Game Consts/{n;n;s/,none,/,Victory,/}' "$root/data/database.txt" >gift.txt
play phone --database gift.txt <<'SCRIPT'
skip-tutorial
until section Home
set profile.gold 0
SCRIPT

play phone --database gift.txt <<'SCRIPT'
until popup GiftCode
type inputCode Defeat
tap GiftCode/btnRedeem
expect profile.gold 0
type inputCode " victory "
tap GiftCode/btnRedeem
tap-again
until popup None
expect profile.gold 50

tap Home/btnRateUs
tap btnContinue
expect visible.btnSubmit False
tap "Place 3"
tap btnContinue
type inputFeedBack More helicopters, please
tap btnSubmit
expect tag.rate_us 2
until popup None

announce news.jpg 1,true,-,Website,News,news.jpg,https://lanefront.example/news,Read,0 2,true,giftCode,GiftCode,Used,news.jpg,,,0 3,true,-,RateUs,Rate,news.jpg,,,0
tap btnOneButton
expect url https://lanefront.example/news
expect "visible.btnEvent 3" False
tap "btnEvent 2"
tap btnNotRateUs
until popup None

back
tap btnStay
until popup None
back
tap Exit/btnExit
until quitting True 2
SCRIPT

# A game that is behind the release may not look for an opponent, and says why.
database_with ReleaseVersion=999 >newer.txt
play behind --database newer.txt <<'SCRIPT'
skip-tutorial
until section Home
tap Home/btnAttack
until popup Info 1
back
until popup None 1
expect section Home
SCRIPT
