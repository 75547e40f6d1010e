#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Canvas.h"

/// The widgets on screen, as a script names them: by an object's name or the end of its path. Names that lie between
/// may be left out, so "Home/btnAttack" is any btnAttack inside Home, and "Row[2]" is the second match from the back.
class Widgets {
public:
    /// From back to front.
    static std::vector<ShownWidget> Named(std::string_view name);
    /// A screen point at which a touch goes to that widget, to a control inside it or to the control it lies on.
    static std::optional<Vec2> TouchPoint(const ShownWidget& shown);
    static std::optional<Vec2> TouchPoint(std::string_view name);
    /// Says that it is hidden, or what covers it.
    static std::string WhyUntouchable(std::string_view name);
    /// The text of the frontmost label of that name, or of the first label in such a widget.
    static std::optional<std::string> TextOf(std::string_view name);

    /// One line for each visible widget that has a name: path, rectangle in pixels and any text.
    static void Print();
};
