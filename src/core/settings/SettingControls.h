#pragma once

#include <string_view>

#include "engine/scene/Component.h"

// What the settings registry needs of a control. Each keeps the player's value as the preference of its name.

class OnOffControl : public Component {
public:
    virtual void Initialize(std::string_view name, bool defValue) = 0;
};

class StateControl : public Component {
public:
    virtual void Initialize(std::string_view name, int defState) = 0;
    virtual int State() const = 0;
    /// How many states it offers, once it is bound.
    virtual int StateCount() const = 0;
};

class SliderControl : public Component {
public:
    virtual void Initialize(std::string_view name, float defValue) = 0;
    virtual float Value() const = 0;
};
