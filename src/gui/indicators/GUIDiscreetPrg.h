#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Sprite;

/// A bar of segments: the sprites below its own, which is the background.
class GUIDiscreetPrg final : public Component {
public:
    void Initialize();

    /// The number of lit segments.
    int Value() const { return _Value; }
    void SetValue(int value);

private:
    void Bind(Binder& layout) override;

    Color ColBack, ColFore;
    std::vector<Ref<Sprite>> Progress;
    int _Value = 0;
};
