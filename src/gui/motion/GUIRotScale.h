#pragma once

#include "gui/motion/PoseMotion.h"

class MenuWidget;

/// Scales, turns and fades its object. Linked to a screen, it also grows and shrinks as that one comes and goes.
class GUIRotScale final : public PoseMotion {
public:
    void Init(float startOffset) { StartIn(startOffset); }

private:
    void Bind(Binder& layout) override;
    void Update() override;

    Ref<MenuWidget> wdgBack;
};
