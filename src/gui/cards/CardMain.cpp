/*
 * Runs one card widget in its several roles, where the kind picks the face, the marks, the lock
 * and the answer to a touch. Initialize stores the unit, redraws through UpdateGUIInfo and starts
 * the growing animation; from then on Update animates only filled hand cards and cards that wait
 * for a click. Choices that belong to the owning screen leave as signals. UID indexes both the
 * unit database and the profile, and a negative one means an empty card, for which MyDbUnit must
 * not be called.
 */
#include "gui/cards/CardMain.h"

#include "battle/Mission.h"
#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/cards/CardFace.h"
#include "gui/cards/PartsBar.h"
#include "gui/cards/Upgrades.h"

REGISTER_COMPONENT(CardMain);

namespace {

/// The share of the screen's height by which a finger must rise to lift a hand card.
constexpr float kDragRise = 0.1f;
constexpr float kTiltSpeed = 4, kTiltWavelength = 200;
constexpr int kLiftFrames = 25;
constexpr float kLiftDistance = 35;
constexpr int kLiftedDepth = 5;
constexpr Color kUnaffordableCost = Color::Hex(0xFF8A7A);

} // namespace

CardMain& CardMain::Create(SceneObject& parent, Vec3 position, float finalScale)
{
    // The navigator and its sample card must exist by now, as neither is tested here.
    CardMain& card = *GUIManager::Me->SampleCard->Object().Clone(&parent).Get<CardMain>();
    card.Object().SetName("Card");
    // The copy stays hidden until UpdateGUIInfo, usually reached through Initialize, switches it
    // on.
    card.Object().SetActive(false);
    card.Object().SetLocalPosition(position);
    card.initPos = position;
    card.FinalScale = finalScale;
    return card;
}

void CardMain::Initialize(int uid, const ClientUnit& myUnit, Type myType, int slot)
{
    // The kind has to be set before UpdateGUIInfo, which derives the layout and the lock from it.
    SetMyType(myType);
    UID = uid;
    CardSlot = slot;
    if (uid >= 0) {
        // This compares addresses, not contents. Only a reference to the profile's own entry makes
        // MyClUnit read live data; an equal copy stays as it was when passed in.
        _followsProfile = &myUnit == &Game::Client.units_data[uid];
        _unit = myUnit;
    }
    UpdateGUIInfo();

    // For a card that is out of sight, where no routine runs.
    Object().SetLocalScale(FinalScale);
    Play(Grow());
}

void CardMain::UpdateGUIInfo()
{
    const bool hasUnit = UID >= 0;
    // A restored deck may hold a card that was never unlocked, and a lock in the hand would lead to the shop.
    const bool isInHand = _MyType == Type::MissionAction || _MyType == Type::MissionActionNext;
    const bool isLocked = hasUnit && !IsUsable() && !isInHand;
    CardFace& face = UseLayout();
    if (hasUnit)
        ShowUnit(face);
    else
        face.ShowBlank("Card None");

    SetActive(_costBadgeBig, hasUnit);
    SetActive(_costBadgeSmall, hasUnit);
    SetActive(prgParts, hasUnit && !isLocked);
    SetActive(iconSpinner, hasUnit && !isLocked);
    objLocked->SetActive(isLocked);
    btnMain->SetTouchable(!isLocked);
    // Clears the shade that UpdateInHand may have left while the card was in the hand.
    iconFillFront->SetFillAmount(0);
    objNorouzCoin->SetActive(Consts::SpecialEvent == "Noruz");

    // hasUnit is tested first because IsUpgradable looks the UID up in the database.
    const bool isUpgradable = hasUnit && IsUpgradable();
    objUpgradeBig->SetActive(isUpgradable && _MyType == Type::CardStore);
    objUpgradeSmall->SetActive(isUpgradable && _MyType == Type::CardDeck);
    Object().SetActive(true);
}

void CardMain::Hide()
{
    Play(Shrink());
}

void CardMain::SetMyType(Type type)
{
    _MyType = type;
    fadingHollow->SetActive(type == Type::AwaitingForClick);
}

const UnitData& CardMain::MyDbUnit() const
{
    return CommonDB::AllUnits[UID];
}

const ClientUnit& CardMain::MyClUnit() const
{
    return _followsProfile && UID >= 0 ? Game::Client.units_data[UID] : _unit;
}

// Kinds not named here ignore a click, and so does an empty collection or deck card.
void CardMain::Clicked()
{
    if (_MyType == Type::AwaitingForClick)
        SwapRequested.emit(*this);
    else if (_MyType == Type::Request)
        Selected.emit(*this);
    else if ((_MyType == Type::CardStore || _MyType == Type::CardDeck) && UID >= 0)
        ShowCardInfo();
}

void CardMain::OnPress(bool pressed)
{
    if (_MyType != Type::MissionAction)
        return;
    IsPressed = pressed;
    // The release overwrites this point too, which is harmless to the drag test, since that only
    // reads it while IsPressed is set.
    _initMousePos = Input::PointerPosition();
    HandTouched.emit();
}

void CardMain::btnUnlocked_Clicked()
{
    const int price = UnlockPrice();
    if (!GUIManager::RequireGold(price))
        return;
    // The signal goes out before Initialize, so whatever its listeners have changed by then is
    // included in the redraw.
    UnlockRequested.emit(UID, price);
    Audio::PlayInterfaceSound("unlock");
    // For a card that follows the profile, MyClUnit returns the entry itself, so the address test
    // in Initialize succeeds again and the link is kept.
    Initialize(UID, MyClUnit(), _MyType, CardSlot);
}

void CardMain::BringToFront()
{
    // A rise still under way is stopped, or two routines would set the lift in turn.
    StopCoroutine(_rising);
    _rising = StartCoroutine(Rise());
}

// The card drops back in one step. The rise must be stopped first, or its next frame would lift
// the card again.
void CardMain::SendToBack()
{
    StopCoroutine(_rising);
    SetLift(0);
}

void CardMain::Bind(Binder& layout)
{
    layout.Sibling(MyPanel);
    layout.Sibling(btnMain);
    layout.Link("Card3DBig", _bigFace);
    layout.Link("Card3DSmall", _smallFace);
    layout.Link("iconSpinner", iconSpinner);
    layout.Link("iconFillFront", iconFillFront);
    layout.Link("prgParts", prgParts);
    layout.Link("Card3DBig/Cost", _costBadgeBig);
    layout.Link("Card3DSmall/Cost", _costBadgeSmall);
    layout.Link("lblMissionScoreBig", lblMissionScoreBig);
    layout.Link("lblMissionScoreSmall", lblMissionScoreSmall);
    layout.Link("objLocked", objLocked);
    layout.Link("lblUnlockGold", lblUnlockGold);
    layout.Link("fadingHollow", fadingHollow);
    layout.Link("Selection", _selection);
    layout.Link("objUpgradeBig", objUpgradeBig);
    layout.Link("objUpgradeSmall", objUpgradeSmall);
    layout.Link("objNorouzCoin", objNorouzCoin);
    layout.Field("curvShowScale", curvShowScale);
    layout.Field("curvHideScale", curvHideScale);
    layout.Field("curvShaking", curvShaking);
    layout.Field("ScaleAdjust", ScaleAdjust);
    layout.Field("FinalScale", FinalScale);

    layout.OnClick("btnUnlocked", &CardMain::btnUnlocked_Clicked);
    Listen(btnMain->Clicked, [this] { Clicked(); });
    Listen(btnMain->Pressed, [this](bool pressed) { OnPress(pressed); });
    // A first value only: UseLayout points iconMain at the face in use on each redraw.
    iconMain = _bigFace->iconMain;
    initPos = Object().LocalPosition();
}

void CardMain::Update()
{
    if (_MyType == Type::MissionAction && UID >= 0)
        UpdateInHand();
    else if (_MyType == Type::AwaitingForClick)
        Tilt();
}

CardFace& CardMain::UseLayout()
{
    const bool isLarge = _MyType == Type::CardStore;
    SetActive(_bigFace, isLarge);
    SetActive(_smallFace, !isLarge);

    CardFace& face = isLarge ? *_bigFace : *_smallFace;
    // The two layouts differ in size, so the widget takes over the frame's size whenever the face
    // is chosen.
    MyPanel->SetSize(face.iconBack->Size());
    iconMain = face.iconMain;
    return face;
}

void CardMain::ShowUnit(CardFace& face)
{
    face.ShowUnit(MyDbUnit(), MyClUnit().Level);
    if (_MyType != Type::CardStore && _MyType != Type::CardDeck && _MyType != Type::AwaitingForClick)
        face.HideRank();
    prgParts->Show(MyClUnit());

    // The database holds the cost in hundredths: 400 is printed as 4. UpdateInHand compares the
    // raw number with the score.
    const std::string cost = Format("{0}", RoundToInt(MyDbUnit().CardCost / 100.0f));
    lblMissionScoreBig->SetText(cost);
    lblMissionScoreSmall->SetText(cost);
    // This must come before ShowAsLocked: it takes the grey off the small frame, which would undo
    // the locked look.
    ShowCost(true);

    if (IsUsable())
        return;
    face.ShowAsLocked();
    lblUnlockGold->SetText(Format("{0:N0}", UnlockPrice()));
}

void CardMain::ShowCost(bool affordable)
{
    const std::string_view badge = affordable && IsUsable() ? "cost-teal" : "cost-grey";
    _costBadgeBig->SetSpriteName(badge);
    _costBadgeSmall->SetSpriteName(badge);
    _smallFace->iconBack->SetGreyed(!affordable);
    lblMissionScoreSmall->SetColor(affordable ? Color::White() : kUnaffordableCost);
}

bool CardMain::IsUsable() const
{
    // A hand card counts as usable whatever its level. Elsewhere a level of 0, or a release
    // version above the game's, locks it.
    return _MyType == Type::MissionAction || (MyClUnit().Level > 0 && MyDbUnit().ReleaseVer <= Game::Version);
}

bool CardMain::IsUpgradable() const
{
    const ClientUnit& unit = MyClUnit();
    // The parts test goes first because it is false at the top level, so no price is looked up for
    // a level beyond it.
    return HasPartsToUpgrade(unit) &&
           CommonDB::LevelToUpgradeCost(unit.Level + 1, MyDbUnit().Rarity) < Game::Client.money;
}

int CardMain::UnlockPrice() const
{
    return CommonDB::CardUnlockGoldCost(MyDbUnit().UnlockArena, MyDbUnit().Rarity);
}

void CardMain::UpdateInHand()
{
    const int cost = MyDbUnit().CardCost;
    const bool affordable = Mission::MissionScore >= cost;
    // On a screen 2000 high, the finger must rise by more than 200 from where it went down.
    if (IsPressed && affordable && Input::PointerPosition().y - _initMousePos.y > kDragRise * Screen::Height()) {
        // Cleared before the signal, so one press starts at most one drag.
        IsPressed = false;
        DragStarted.emit(*this);
    }

    // The shade shows the share still missing: with a score of 300 and a cost of 400 it covers
    // 0.25 of the card.
    iconFillFront->SetFillAmount(affordable ? 0 : 1 - Clamp01(static_cast<float>(Mission::MissionScore) / cost));
    ShowCost(affordable);
    fadingHollow->SetActive(affordable);
    if (affordable)
        Tilt();
    else
        Object().SetLocalRotation(kNoRotation);
}

void CardMain::Tilt()
{
    // The card's x shifts the phase, so neighbours sway out of step: two cards 100 apart differ by
    // 0.5.
    const float phase = kTiltSpeed * Time::Now() + Object().LocalPosition().x / kTiltWavelength;
    Object().SetLocalEulerAngles({0, 0, curvShaking(phase)});
}

void CardMain::Play(Routine scaling)
{
    // Grow and Shrink both write the scale, so a new animation replaces the one in progress.
    StopCoroutine(_scaling);
    _scaling = StartCoroutine(std::move(scaling));
}

Routine CardMain::Grow()
{
    Object().SetLocalScale(0);
    if (_MyType == Type::CardDeck || _MyType == Type::MissionAction)
        Audio::PlayInterfaceSound("card-deal");
    for (float progress = 0; progress < 1;) {
        co_await NextFrame{};
        // ScaleAdjust.x is a rate per second, so 2 finishes in half a second. The last step can
        // carry progress slightly past 1, and the curve is read there too.
        progress += Time::Delta() * ScaleAdjust.x;
        Object().SetLocalScale(ScaleAdjust.y * curvShowScale(progress) * FinalScale);
    }
}

Routine CardMain::Shrink()
{
    for (float progress = 0; progress < 1;) {
        // Repeated on each pass, so that a mark switched on by UpdateGUIInfo during the shrinking
        // goes off again.
        objUpgradeBig->SetActive(false);
        objUpgradeSmall->SetActive(false);
        co_await NextFrame{};
        progress += Time::Delta() * ScaleAdjust.x;
        Object().SetLocalScale(ScaleAdjust.y * curvHideScale(progress) * FinalScale);
    }
}

Routine CardMain::Rise()
{
    // Counts frames, not seconds: frame 0 has no lift, frame 5 a lift of 0.2 and frame 25 the full
    // lift.
    for (int frame = 0; frame <= kLiftFrames; ++frame) {
        SetLift(static_cast<float>(frame) / kLiftFrames);
        co_await NextFrame{};
    }
}

/// The canvas is flat, so the rim and the drawing order are what show a lifted card.
void CardMain::SetLift(float lift)
{
    const Vec3 position = Object().LocalPosition();
    // The height is measured from initPos.z, not from the current z, so repeated calls don't add
    // up. A full lift sets z to 35 below it.
    Object().SetLocalPosition({position.x, position.y, initPos.z - kLiftDistance * lift});
    MyPanel->SetDepth(lift > 0 ? kLiftedDepth : 0);
    _selection->SetActive(lift > 0);
}
