#pragma once

#include "engine/scene/Component.h"

class ProgressBar;

/// Shows how far each side has advanced, and which stretch of the field is in view. Units place their own dots on it.
class MiniMap final : public Component {
private:
    void Bind(Binder& layout) override;
    void Update() override;

    Ref<ProgressBar> prgPlayerMiniMap, prgOpponentMiniMap, _view;
};
