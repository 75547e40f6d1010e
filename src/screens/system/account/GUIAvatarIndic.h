#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// The marker on the chosen portrait.
class GUIAvatarIndic final : public Component {
public:
    void SetIndex(Vec3 position, int index);

    int Index = 0;
};
