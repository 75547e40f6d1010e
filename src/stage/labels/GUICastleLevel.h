#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Label;

/// The plate with a castle's level.
class GUICastleLevel final : public Component {
public:
    void SetAnchors(Vec3 worldPoint);

    Ref<Label> lblLevel;

private:
    void Bind(Binder& layout) override;
};
