#pragma once

#include "engine/scene/Component.h"

/// Moves each child of its object to the other side while the interface reads from right to left.
/// It is for children placed with `at`; an anchored one stays where its anchors put it.
class ReadingOrder final : public Component {
private:
    void OnEnable() override;

    bool _isMirrored = false;
};
