#pragma once

#include "engine/scene/Component.h"

class Widget;

/// Four brackets and a frame that lock on to a target.
class GUIMissionIndicator final : public Component {
public:
    /// From 0, far apart and unseen, to 1, locked on.
    void SetPercent(float percent);
    /// "Percent", so that a clip can close it in.
    bool SetProperty(std::string_view name, float value) override;

private:
    void Bind(Binder& layout) override;

    Ref<SceneObject> LeftIndic, RightIndic, BottomIndic, TopIndic, IndicContainer;
    Ref<Widget> Frame, MyWidget;
    int IndicFar = 400, IndicMarginW = 70, IndicMarginH = 70;
    float Rotation = 60;
    int FramHeight = 150, FramWidth = 150;
};
