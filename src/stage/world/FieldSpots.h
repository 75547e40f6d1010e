#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Builds a child on every spot of one kind in data/battlefield.txt, so that what is seen stands where the rules
/// have it. Those on the right half are mirrored.
class FieldSpots final : public Component {
public:
    enum class Kind { Castle, Spawn, Line, Trap, Tower, Shield, Lane };
    enum class Half { Both, Left, Right };

    static std::vector<Vec3> Of(Kind kind);

private:
    void Bind(Binder& layout) override;
};
