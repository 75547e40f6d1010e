open_cards='until section Home
tap btnCards
until visible.Cards/lblDeckName True
wait 1.2'

play_and_check_saved player <<DRIVE
skip-tutorial
set profile.deck_data I0;I1;I8;I9;I2;I28;I25;I36;
$open_cards

# The land mine takes the rifle squad's place.
tap btnTraps
wait 1
tap "Card 33"
wait 0.6
tap CardInfo/btnUse
tap "Deck Slot 0"
expect profile.deck_data I33;I1;I8;I9;I2;I28;I25;I36;
expect visible.CardInfo/btnUse False

# A card of the deck changes places with another, by way of its details.
wait 0.5
tap "Deck Slot 3"
wait 0.8
tap CardInfo/btnInfo
until popup CardUpgrade
expect "text.Title Bar/lblName" "Light Tank"
wait 0.3
expect visible.CardUpgrade/btnUpgradeSooner False
tap CardUpgrade/btnUse
tap "Deck Slot 1"
expect profile.deck_data I33;I9;I8;I1;I2;I28;I25;I36;

# A choice that is called off changes nothing.
wait 0.5
tap "Deck Slot 7"
wait 0.8
tap CardInfo/btnUse
tap btnCancelUse
tap "Deck Slot 0"
expect profile.deck_data I33;I9;I8;I1;I2;I28;I25;I36;

# The second deck is still the copy made on arrival, and the first keeps its changes.
tap btnDeck1
expect text.lblDeckName "Deck 2"
expect profile.deck_data I0;I1;I8;I9;I2;I28;I25;I36;
tap btnDeck0
expect profile.deck_data I33;I9;I8;I1;I2;I28;I25;I36;

# A stored deck that names no card is not taken over, not even in part, and the deck in use stays the chosen one.
set tag.deck_2 I4000;
tap btnDeck2
expect profile.deck_data I33;I9;I8;I1;I2;I28;I25;I36;
set tag.deck_2 I1;I4000;
tap btnDeck2
expect profile.deck_data I33;I9;I8;I1;I2;I28;I25;I36;
expect tag.deck_no 0

# A choice of a deck past the last, even past what an int holds, counts as the first.
set tag.deck_no 3
wait 1.1
expect text.lblDeckName "Deck 1"
set tag.deck_no 2147483647
wait 1.1
expect text.lblDeckName "Deck 1"
DRIVE

# The new card is dealt in battle.
play player <<'DRIVE'
until section Home
stage battle 0 host
play-card Trap -200 0
expect units.Trap -200,0
DRIVE

# A recruit has one deck only.
play player <<DRIVE
set profile.xp 0
$open_cards
expect visible.btnDeck1 False
DRIVE
