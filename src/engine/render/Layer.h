#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/DataNode.h"
#include "engine/scene/Component.h"

/// A set of named layers, which decides what a camera sees and what a ray hits.
class LayerMask {
public:
    /// Holds the layer "default".
    LayerMask() = default;
    static LayerMask Named(std::string_view name);
    static LayerMask All() { return LayerMask(~0U); }

    bool Overlaps(LayerMask other) const { return (_bits & other._bits) != 0; }

    /// One name or a list of them.
    friend void Read(const DataNode& node, LayerMask& mask);

private:
    explicit LayerMask(std::uint32_t bits) : _bits(bits) {}

    std::uint32_t _bits = 1;
};

/// Puts whatever is drawn or shines on this object and below it on a layer, from the moment it is enabled.
class Layer final : public Component {
public:
    static LayerMask Of(const SceneObject& object);

private:
    void Bind(Binder& layout) override;

    LayerMask _mask;
};
