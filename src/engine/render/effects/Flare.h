#pragma once

#include "engine/base/Color.h"
#include "engine/base/DataNode.h"
#include "engine/render/effects/EffectSprite.h"

class ViewPlan;

/// The glare around something bright, which grows and shines with its brightness.
struct Flare {
    EffectSprite sprite;
    float size = 40;
    Color color;

    void AddTo(ViewPlan& plan, Vec3 position, Color light, float brightness) const;
};

/// {sprite, size, colour}; the sprite is "glow" unless given.
void Read(const DataNode& node, Flare& flare);
