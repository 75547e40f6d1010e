#pragma once

#include <deque>
#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/effects/EffectSprite.h"
#include "engine/render/effects/Gradient.h"

/// A ribbon along the path that its object has lately taken, turned to the camera.
class Trail final : public Drawable {
public:
    void Clear();
    void AddTo(ViewPlan& plan) const override;

    float time = 0.5f; ///< How many seconds of the path show.
    Vec2 width{3, 9};  ///< At the head and at the tail.
    Gradient colors{{Color::White(), Color::White().WithAlpha(0)}};
    int order = -1;
    /// Null for a trail that needs none, which then shares its draw with the particles.
    std::shared_ptr<Material> material;

private:
    struct Point {
        Vec3 position;
        float time;
    };

    void Bind(Binder& layout) override;
    void LateUpdate() override;
    void OnDisable() override;
    float AgeOf(const Point& point) const;

    /// From the head back.
    std::deque<Point> _points;
    EffectSprite _sprite;
    float _spacing = 6;
    bool _additive = false;
};
