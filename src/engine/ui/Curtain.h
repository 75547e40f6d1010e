#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/scene/Component.h"

struct ShownWidget;

/// Says that the widget beside it is opaque. While that fills the screen and is not faded, nothing behind it is drawn.
/// A curtain that is switched off says nothing.
class Curtain final : public Component {
public:
    /// The index of the frontmost widget that hides all behind it.
    static std::optional<std::size_t> FindClosed(std::span<const ShownWidget> backToFront);

    ~Curtain() override;

private:
    void OnEnable() override;
    void OnDisable() override;
};
