# Name, portrait, volume, a setting and the language are changed by touch, and are there after a restart.
play phone <<'SCRIPT'
skip-tutorial
until section Home
tap btnAvatar
tap "Avatar 7"
tap SelectAvatar/btnOk
expect profile.avatar_no 7

tap btnProfile
tap btnChangeName
type inputName Twenty-one letters!!!
tap ChangeName/btnOK
type inputName ;#:
tap ChangeName/btnOK
expect popup ChangeName
type inputName Twenty; letters here
tap ChangeName/btnOK
tap-again
expect profile.name Twenty letters here
expect tag.profile_name 1
until popup ClientProperties
expect text.ClientProperties/lblClientName Twenty letters here

drag sldrMusic 0 0.5
tap cmbLang
tap btnLangFa
expect pref.override_lang Fa
tap ClientProperties/btnClose
expect tag.music_volume 0

tap btnSetting
tap ShowFrameRate/btnOn
until visible.FrameRate True
SCRIPT

play phone <<'SCRIPT'
until section Home
expect profile.name Twenty letters here
expect profile.avatar_no 7
expect tag.music_volume 0
expect visible.FrameRate True
tap btnProfile
until text.lblLang فارسی
expect text.ClientProperties/lblTitle !Profile
SCRIPT

# A build for the Iran store always speaks the store's language, so it offers no choice that would come to nothing.
play iran --store CafeBazaar <<'SCRIPT'
skip-tutorial
until section Home
tap btnProfile
until popup ClientProperties
expect visible.cmbLang False
SCRIPT
