#pragma once

#include <string_view>

#include "battle/rules/Enumerations.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Label;
class ProgressBar;
class Sprite;

/// The label that hangs over a unit: its rank, its health, its status and the timer of its start.
class GUIHealthAndRank final : public Component {
public:
    /// Follows `rankPoint` until it is released, or the point is gone.
    void Initialize(bool showTimerOnly, int rank, Team team, SceneObject& rankPoint);
    void Release();
    void SetStat(std::string_view spriteName);

    Ref<Sprite> IconTimerSlice;
    Ref<ProgressBar> prgHealth;
    bool isFree = true;

private:
    void Bind(Binder& layout) override;
    void LateUpdate() override;

    void ShowLostHealth();

    Ref<Sprite> IconStat, IconRank, _fill, _lostHealth;
    Ref<Label> lblRank;
    Ref<SceneObject> _rankPoint;
    Color _playerFill, _opponentFill;
    /// It rises no higher on the display, so that the top row never covers it.
    float _ceiling = 0;
};
