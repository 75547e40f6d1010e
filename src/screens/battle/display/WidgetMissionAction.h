#pragma once

#include <vector>

#include "battle/rules/Enumerations.h"
#include "engine/base/Math.h"
#include "gui/navigation/SlidingScreen.h"

class BattleClock;
class BattleDebugPanel;
class BattleHand;
class BattleTouch;
class CommanderPlate;
class GUIChatContainer;
class GUIChatSingle;
class GUIKills;
class OppCardStrip;
class ProgressBar;
class SupplyMeter;
struct Earning;

/// The screen of a running battle. It sets its parts up for each battle and tells them what happens in it.
class WidgetMissionAction final : public SlidingScreen {
public:
    /// A return from the pause screen only reveals the display again.
    void SetData(std::string_view serializedData) override;
    void UpdateGUIInfo() override;
    void Hide() override;

    /// The player's line is also sent to the opponent. A template that the database lacks is ignored.
    void ShowSingleChat(int templateId, Team team);

    static inline Ref<WidgetMissionAction> Me;

    Ref<ProgressBar> prgPlayerHealth, prgOpponentHealth;
    Ref<BattleHand> Hand;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void ListenToBattle();
    void SetUpBattle();
    void ShowCastleHealth();
    void ShowEarning(const Earning& earning);

    void btnPaused_Clicked();
    void btnChat_Clicked();
    void btnTopContainer_clicked();

    Ref<BattleTouch> _touch;
    Ref<SupplyMeter> _supply;
    Ref<BattleClock> _clock;
    Ref<CommanderPlate> _playerPlate, _opponentPlate;
    Ref<OppCardStrip> _oppCards;
    Ref<GUIKills> playerMultipleKills;
    Ref<GUIChatContainer> chatContainer;
    Ref<GUIChatSingle> chatFinalPlayer, chatFinalOpponent;
    Ref<SceneObject> btnChatPlayer, btnChatOpp;
    Ref<BattleDebugPanel> objDebug;
    Ref<SceneObject> objMovingHand, objNorouzCoin;

    /// The mini-map and the clock, which a tap tucks away.
    Ref<SceneObject> topContainer;
    Vec3 topContainerPos1{0}, topContainerPos2{0}, topContainerDesPos{0};
    /// What stands along the top edge shrinks on a canvas narrower than `_fullWidth`.
    std::vector<Ref<SceneObject>> _topRow;
    float _fullWidth = 1;
    bool _isNewBattle = false;
};
