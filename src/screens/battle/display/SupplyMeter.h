#pragma once

#include <optional>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class Label;
class MovingStar;
class ProgressBar;
class Widget;

/// The drop resource: its bar and counter, the stars that fly in to add to it, and the banner of the doubled income.
class SupplyMeter final : public Component {
public:
    /// For a new battle. Stars still in flight are lost.
    void Reset();
    /// Shows the banner if the last minute has begun.
    void AnnounceDoubleIncome();
    /// Launches a star from a point of the field, which pays when it arrives.
    void ShowAddMissionScoreEffect(int scoresToAdd, Vec3 worldPoint);

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void ShowCounter();

    Ref<Label> lblMissionScore, lblMaxScore;
    Ref<ProgressBar> prgScore;
    Ref<SceneObject> obj2XScore;
    Ref<Widget> spr2XFade;
    Curve curv2X;
    Ref<MovingStar> sampleMovingStar;
    /// The parent of the stars in flight and of their trails.
    Ref<SceneObject> movingStars;
    std::optional<int> _oldScore;
};
