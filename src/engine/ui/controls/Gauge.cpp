/*
 * Maps a value from 0 to 1 onto a track and back, along either axis and in either direction. The
 * value sets the fill amount and the thumb's place, while ValueAt turns a point into the value
 * that would put the thumb there. Both use Travel, so they stay in step when FitThumb changes the
 * thumb's length.
 */
#include "engine/ui/controls/Gauge.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr float kShortestThumb = 32;

} // namespace

void Gauge::SetValue(float value)
{
    const float old = _value;
    SetValueSilently(value);
    // Compared after clamping, so setting 1.2 on a gauge that stands at 1 raises nothing.
    if (_value != old)
        Changed.emit();
}

void Gauge::SetValueSilently(float value)
{
    _value = Clamp01(value);
    ShowValue();
}

void Gauge::BindGauge(Binder& layout)
{
    layout.Sibling(_track);
    layout.LinkIfPresent("fill", _fill);
    layout.LinkIfPresent("thumb", _thumb);
    layout.Field("direction", _direction);
    layout.Field("value", _value);
    // A fill direction that the sprite already has is kept.
    if (_fill && _fill->Fill() == FillDirection::None)
        _fill->SetFill(Axis() == 0 ? FillDirection::Horizontal : FillDirection::Vertical, IsReversed());
}

void Gauge::ShowValue() const
{
    if (_fill)
        _fill->SetFillAmount(_value);
    if (_thumb) {
        Vec3 position = _thumb->LocalPosition();
        // A reversed gauge measures from the far end: 0.25 stands at 0.75 of the travel.
        position[Axis()] = Travel().At(Vec2(IsReversed() ? 1 - _value : _value))[Axis()];
        _thumb->SetLocalPosition(position);
    }
}

float Gauge::ValueAt(Vec2 point) const
{
    const float share = InverseLerp(Travel().min[Axis()], Travel().max[Axis()], point[Axis()]);
    return IsReversed() ? 1 - share : share;
}

void Gauge::FitThumb(float share)
{
    Widget* thumb = _thumb ? _thumb->Get<Widget>() : nullptr;
    if (!thumb)
        return;
    Vec2 size = thumb->Size();
    // On a track of 400, a share of 0.05 would give 20, so the thumb gets 32.
    size[Axis()] = _thumbLength = std::max(_track->Size()[Axis()] * share, kShortestThumb);
    thumb->SetSize(size);
}

Box Gauge::Travel() const
{
    const float half = _thumbLength / 2;
    // A track from -200 to 200 with a thumb of 100 lets the centre run from -150 to 150. Until
    // FitThumb is called the length is 0, and the centre reaches the very ends.
    return _track->LocalBox().Shrunk({half, half, half, half});
}
