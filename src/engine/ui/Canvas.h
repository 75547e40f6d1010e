#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

class Widget;

/// A widget that can be seen, with all that it takes over from those above it.
struct ShownWidget {
    /// What is left of it after clipping, in pixels from the bottom left.
    Box ScreenBox() const;

    Widget* widget = nullptr;
    Placement placement;
    Box clip;
    float alpha = 1;
    float brightness = 1;
    int depth = 0;
    int treeOrder = 0;
};

/// The root of the interface: the widgets under it are drawn and can be touched.
class Canvas final : public Component {
public:
    static constexpr float kHeight = 780;

    static Vec2 Size();
    static Box Bounds() { return Box::Around({0, 0}, Size()); }
    /// Screen points are pixels from the bottom left.
    static Vec2 FromScreen(Vec2 pixels);
    static Vec2 ToScreen(Vec2 point);

    /// The direction of the interface's language, which `align: start` and `order: reading` follow.
    static bool IsRightToLeft() { return _rightToLeft; }
    static void SetRightToLeft(bool rightToLeft)
    {
        _rightToLeft = rightToLeft;
        MarkChanged();
    }

    /// Brings all anchors up to date and lists the visible widgets from back to front. Good until the next call.
    static std::span<const ShownWidget> Arrange();
    /// The list as last arranged, while that was in the scene's present frame and no widget has changed or moved
    /// since; otherwise arranges anew. A change in the order of objects outside a frame calls for `Arrange`.
    static std::span<const ShownWidget> Arrangement();
    /// The index in the last arrangement of the frontmost widget that hides all behind it, as `Curtain` finds it.
    static std::optional<std::size_t> ClosedCurtain();
    /// Widgets say so themselves when they change in a way that the arrangement depends on.
    static void MarkChanged() { _changed = true; }

    ~Canvas() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline bool _rightToLeft = false;
    static inline bool _changed = true;
};
