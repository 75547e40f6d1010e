#pragma once

#include "gui/navigation/SlidingScreen.h"

class AnimationPlayer;
class Button;
class Label;
class LeaderBoardList;
class Sprite;

/// The weekly tournament: its rules and time left, the player's lives and chests, and the ten best.
class WidgetWeeklyTournament final : public SlidingScreen {
public:
    void SetData(std::string_view serializedData) override;
    void SettledDown() override;
    void UpdateGUIInfo() override;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void btnStartBattle_clicked();
    void btnChest_clicked();
    void btnLeaderboard_clicked();

    void ShowTournament();
    void ShowLives();
    void ShowChests();
    void ShowEventTime();
    void SetRingFill(float fill);

    Ref<Label> lblDebug, lblTourName, lblTourDescription;
    Ref<Label> lblNextEventTimer, lblLifeCount, lblLifeTimer, lblRemainingChests, lblTrophy, lblChestNotifCount;
    Ref<Button> btnStartBattle;
    Ref<AnimationPlayer> effFill;
    Ref<Sprite> slcChest, iconChest;
    Ref<SceneObject> objChestNotif, tranChestFillEffect;
    Ref<LeaderBoardList> topPlayers;
    float finalFillAmount = 0;
    /// The screen has slid in since it was last given data, so the ring may fill.
    bool settedDown = false;
};
