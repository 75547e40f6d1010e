#pragma once

#include "engine/ui/layout/Layout.h"

/// Puts children in equal cells, row below row. The first cell lies at the object's position.
class Grid final : public Layout {
public:
    void Reposition() override;

private:
    void Bind(Binder& layout) override;

    Vec2 _cell{100, 100};
    /// 0 for a single row.
    int _columns = 0;
    /// Centres each row on the object's position.
    bool _centered = false;
};
