#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// `Reading` is reversed while the interface reads from right to left.
enum class LayoutOrder { Forward, Reversed, Reading };

/// Keeps the active children of its object in their places, frame after frame.
class Layout : public Component {
public:
    /// Places them now, for code that needs their positions within this frame.
    virtual void Reposition() = 0;
    void SetOrder(LayoutOrder order) { _order = order; }

protected:
    void Bind(Binder& layout) override;

    /// 1 when the children run to the right, -1 when to the left.
    float Direction() const;
    static void Put(SceneObject& child, Vec2 position);

private:
    void OnEnable() override { Reposition(); }
    void LateUpdate() override { Reposition(); }

    LayoutOrder _order = LayoutOrder::Forward;
};
