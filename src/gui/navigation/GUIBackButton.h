#pragma once

#include "engine/scene/Component.h"

/// Makes the button on its object act as the back key.
class GUIBackButton final : public Component {
private:
    void Bind(Binder& layout) override;
};
