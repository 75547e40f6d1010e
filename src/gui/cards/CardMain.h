#pragma once

#include "core/database/Enumerations.h"
#include "core/profile/GameClientAsset.h"
#include "engine/animation/Curve.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Button;
class CardFace;
class Label;
class PartsBar;
class Sprite;
class Widget;
struct UnitData;

/// The view of a card that every screen uses. Its kind decides its layout and what a touch means.
class CardMain final : public Component {
public:
    enum class Type { CardStore, CardDeck, AwaitingForClick, MissionAction, MissionActionNext, Arena, Request };
    using Rarity = ::Rarity;

    static constexpr int kNoCard = -1;

    /// A hidden copy of the navigator's sample card, with `initPos` at that position.
    static CardMain& Create(SceneObject& parent, Vec3 position, float finalScale = 1);

    /// An entry of the player's profile is followed as it changes; any other is copied.
    void Initialize(int uid, const ClientUnit& myUnit, Type myType, int slot = -1);
    void UpdateGUIInfo();
    /// Shrinks away, and stays active.
    void Hide();

    Type MyType() const { return _MyType; }
    void SetMyType(Type type);
    const UnitData& MyDbUnit() const;
    const ClientUnit& MyClUnit() const;
    /// False for a card that shows as locked.
    bool IsUsable() const;

    void Clicked();
    void OnPress(bool pressed);
    void btnUnlocked_Clicked();
    void ShowCardInfo() { InfoRequested.emit(*this); }

    /// Lifts the card out of its row and marks it as selected.
    void BringToFront();
    void SendToBack();

    // What a touch asks of the screen that owns the card.
    /// A collection or deck card was clicked: open the detail panel of the collection card with this UID.
    Signal<CardMain&> InfoRequested;
    /// A waiting deck card was clicked: swap it with the card of the detail panel.
    Signal<CardMain&> SwapRequested;
    /// A card of the request list was clicked.
    Signal<CardMain&> Selected;
    /// A hand card was pressed or let go, which must not pan the camera.
    Signal<> HandTouched;
    /// An affordable hand card was pulled upward.
    Signal<CardMain&> DragStarted;
    /// The player unlocks a card: its id and its price in gold. The server link listens.
    static inline Signal<int, int> UnlockRequested;

    int UID = kNoCard;
    /// The slot in the hand; -1 elsewhere.
    int CardSlot = -1;
    float FinalScale = 1;
    /// Where the owning screen laid the card out.
    Vec3 initPos{0};
    bool IsPressed = false;

    Ref<Button> btnMain;
    /// The picture of the layout in use.
    Ref<Sprite> iconMain;
    Ref<Sprite> iconSpinner;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    CardFace& UseLayout();
    void ShowUnit(CardFace& face);
    void ShowCost(bool affordable);
    bool IsUpgradable() const;
    int UnlockPrice() const;

    void UpdateInHand();
    void Tilt();
    void Play(Routine scaling);
    Routine Grow();
    Routine Shrink();
    Routine Rise();
    void SetLift(float lift);

    Ref<Widget> MyPanel;
    Ref<CardFace> _bigFace, _smallFace;
    Ref<Label> lblMissionScoreBig, lblMissionScoreSmall, lblUnlockGold;
    Ref<PartsBar> prgParts;
    Ref<Sprite> iconFillFront, _costBadgeBig, _costBadgeSmall;
    Ref<SceneObject> objLocked, fadingHollow, _selection, objUpgradeBig, objUpgradeSmall, objNorouzCoin;
    Curve curvShowScale, curvHideScale, curvShaking;
    /// x is the curves' speed, y a factor on their value.
    Vec2 ScaleAdjust{1, 1};

    Type _MyType = Type::CardStore;
    ClientUnit _unit;
    bool _followsProfile = false;
    Vec2 _initMousePos{0};
    TaskId _scaling = TaskId::None, _rising = TaskId::None;
};
