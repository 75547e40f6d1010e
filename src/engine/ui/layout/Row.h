#pragma once

#include "engine/ui/layout/Layout.h"

/// The point of a row that lies at its object's position.
enum class RowAlign { Left, Center, Right };

/// Packs children side by side by their real widths, such as an icon and a price. Their heights stay their own.
class Row final : public Layout {
public:
    void Reposition() override;

private:
    void Bind(Binder& layout) override;

    float _gap = 8;
    RowAlign _align = RowAlign::Center;
};
