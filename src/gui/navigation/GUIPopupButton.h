#pragma once

#include "engine/scene/Component.h"

/// Makes the button on its object open a pop-up, with a fixed data string.
class GUIPopupButton final : public Component {
private:
    void Bind(Binder& layout) override;
};
