#pragma once

#include "engine/render/Listed.h"

class ViewPlan;

/// A component that shows in the cameras which see its layer.
class Drawable : public Listed<Drawable> {
public:
    virtual void AddTo(ViewPlan& plan) const = 0;
};
