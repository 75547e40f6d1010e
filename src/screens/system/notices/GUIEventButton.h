#pragma once

#include "engine/scene/Component.h"

class Label;

/// The tab of one event in the start pop-up.
class GUIEventButton final : public Component {
public:
    /// Raised with `Index`.
    Signal<int> Chosen;

    int Index = 0;
    Ref<Label> lblText;

private:
    void Bind(Binder& layout) override;
};
