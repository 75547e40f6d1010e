/*
 * Gives each layer name one bit of a 32-bit mask, and takes an object's mask from the Layer that
 * GetInParents finds, or else the default one.
 */
#include "engine/render/Layer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Layer);

LayerMask LayerMask::Named(std::string_view name)
{
    static std::vector<std::string> names{"default"};
    // A name's index is its bit: "default" is 0, matching the initial mask of 1, and the next new
    // name yields 1U << 1 = 2.
    const auto bit = std::ranges::find(names, name) - names.begin();
    if (bit == std::numeric_limits<std::uint32_t>::digits)
        throw std::length_error("There is no room for the layer " + std::string(name));
    if (bit == std::ssize(names))
        names.emplace_back(name);
    return LayerMask(1U << bit);
}

void Read(const DataNode& node, LayerMask& mask)
{
    // Clears the default bit, which would otherwise stay set beside the named layers.
    mask._bits = 0;
    for (const DataNode& name : node.IsText() ? std::span(&node, 1) : node.Items())
        mask._bits |= LayerMask::Named(name.Text())._bits;
}

LayerMask Layer::Of(const SceneObject& object)
{
    const Layer* layer = object.GetInParents<Layer>();
    return layer ? layer->_mask : LayerMask();
}

void Layer::Bind(Binder& layout)
{
    _mask = layout.Required<LayerMask>("name");
}
