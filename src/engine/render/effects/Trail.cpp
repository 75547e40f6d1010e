/*
 * Turns the recent positions of an object into a camera-facing ribbon. LateUpdate keeps a queue of
 * timed points with the newest in front and drops expired ones from the back, and AddTo walks that
 * queue to join neighbouring points with quads. Both measure age through AgeOf, so width, colour
 * and expiry run on the same clock.
 */
#include "engine/render/effects/Trail.h"

#include "engine/render/frame/ViewPlan.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(Trail);

void Trail::Clear()
{
    _points.clear();
    SetEmpty(true);
}

void Trail::AddTo(ViewPlan& plan) const
{
    if (_points.size() < 2)
        return;
    const Vec3 forward = plan.View().Forward();
    plan.Translucent().Begin(material.get(), order, plan.DepthOf(_points.front().position));
    TranslucentVertex lastLeft{};
    TranslucentVertex lastRight{};
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Vec3& position = _points[i].position;
        // Runs from the neighbour behind to the one ahead; at either end the point itself stands
        // in for the missing neighbour.
        const Vec3 along = _points[i == 0 ? 0 : i - 1].position - _points[std::min(i + 1, _points.size() - 1)].position;
        const float age = AgeOf(_points[i]);
        const Vec3 side = Normalized(glm::cross(along, forward)) * Lerp(width.x, width.y, age) / 2.0f;
        const PackedColor color = PackedColor::ForBlending(colors.At(age), _additive);
        const auto uv = [&](float v) { return material ? Vec2(1 - age, v) : _sprite.Uv({1 - age, v}); };

        const TranslucentVertex left{position - side, uv(0), color};
        const TranslucentVertex right{position + side, uv(1), color};
        if (i > 0)
            plan.Translucent().AddQuad({lastLeft, lastRight, right, left});
        lastLeft = left;
        lastRight = right;
    }
}

void Trail::Bind(Binder& layout)
{
    layout.Field("time", time);
    layout.Field("width", width);
    layout.Field("colours", colors);
    layout.Field("order", order);
    layout.Field("material", material);
    layout.Field("sprite", _sprite);
    layout.Field("spacing", _spacing);
    layout.Field("additive", _additive);
}

void Trail::LateUpdate()
{
    // The head follows the object, and is left behind once it is far enough from the point before it.
    const Point head{Object().Position(), Time::Now()};
    if (_points.empty() || head.position != _points.front().position) {
        // With a spacing of 6 and points at 4 and 0, a move to 7 shifts the head, since 4 is under
        // 6; a further move to 9 adds a point, since 7 is not.
        if (_points.size() < 2 || glm::distance(_points[0].position, _points[1].position) >= _spacing)
            _points.push_front(head);
        else
            _points.front() = head;
    }
    // The last point goes only when the one before it has expired too, so the ribbon still reaches
    // back to full age.
    while (_points.size() > 1 && AgeOf(_points[_points.size() - 2]) >= 1)
        _points.pop_back();
    // A ribbon needs two points.
    SetEmpty(_points.size() < 2);
}

void Trail::OnDisable()
{
    Drawable::OnDisable();
    Clear();
}

float Trail::AgeOf(const Point& point) const
{
    return Clamp01((Time::Now() - point.time) / time);
}
