#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "gui/navigation/SlidingScreen.h"

class AnimationPlayer;
class CardMain;
class Label;
class Sprite;

/// Browses the arenas, each with the trophies that reach it and the cards that it brings.
class WidgetArenas final : public SlidingScreen {
public:
    void SetData(std::string_view serializedData) override;
    void UpdateGUIInfo() override;
    void Hide() override;

private:
    void Bind(Binder& layout) override;
    void Awake() override;

    void ArrowLeft_Clicked();
    void ArrowRight_Clicked();
    void ShowCards();

    Ref<Label> lblArenaName, lblMinTrophy;
    Ref<Sprite> iconArena;
    Ref<AnimationPlayer> _arrival;
    Ref<SceneObject> objLeftArrow, objRightArrow;
    /// It grows with its rows, which hang from `_grid`.
    Ref<Widget> _cardPanel;
    Ref<SceneObject> _grid;
    float _panelMargins = 0;
    Vec3 InitPos{0};
    float ItemDistantX = 0, ItemDistantY = 0;

    std::vector<Ref<CardMain>> Cards;
    int ArenaNo = 0;
};
