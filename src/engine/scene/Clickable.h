#pragma once

#include "engine/scene/Component.h"

/// A component that can be clicked. It lets a Binder connect buttons without knowing the interface toolkit.
class Clickable : public Component {
public:
    Signal<> Clicked;
};
