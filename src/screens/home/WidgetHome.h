#pragma once

#include "gui/navigation/SlidingScreen.h"

class ChestAnimation;
class ChestSlotRow;
class DailyChestTile;
class Label;
class Sprite;
class VictoryChestTile;

/// The hub between battles: the arena, the chests, and a button to every other screen.
class WidgetHome final : public SlidingScreen {
public:
    void SetData(std::string_view serializedData) override;
    void UpdateGUIInfo() override;

    /// Drops a chest onto the screen. The slots show it only once it has reached them.
    void ShowAddingChestToChestSlot(int sprNo);
    void UpdateChestSlots();
    /// Sends the stars of a win to the victory chest, which counts the win only once they have reached it.
    void ShowMovingStars(float delay);
    void ShowWeeklyTournament();

private:
    void Bind(Binder& layout) override;
    void OnEnable() override;

    // The buttons that only lead somewhere say so in the layout.
    void btnAttack_Clicked();
    void btnZolmarGames_Clicked();

    void ShowBattleRewards();
    /// Returns the seconds that the new chest takes to settle.
    float CelebrateWin();
    void ShowChestsAtOnce();
    Routine MoveStars(float delay);

    void ShowArena();
    void ShowUpgradeCounts();
    void ShowSale();
    void ShowLinkLight(bool connected);
    void ShowLocks();

    Ref<Label> lblTrophy, lblArenaName;
    Ref<Sprite> iconAvatar, iconArena;
    Ref<Label> lblUpgradeCards, lblUpgradeHQ, lblSaleNotif, lblSaleTime;
    Ref<SceneObject> objNotifSinglePlayer, objQuestNotif, objNorouz, btnZolmarGames;
    Ref<SceneObject> iconGreenLights, iconRedLights;
    Ref<SceneObject> objBlockSinglePlayer, objBlockMultiPlayer, objBlockLeaderboard;
    Ref<SceneObject> objBlockAlliance, objBlockHQ, objBlockShop;

    Ref<ChestSlotRow> _chestSlots;
    Ref<DailyChestTile> _dailyChest;
    Ref<VictoryChestTile> _victoryChest;
    Ref<ChestAnimation> chestAnimation;

    /// Clear while an animation is on its way to that display, which is left as it is meanwhile.
    bool _updateVictoryChest = false, _updateChestSlots = false;
    bool _firstTimeInit = true;
};
