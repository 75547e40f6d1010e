#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Box.h"

class Binder;
class SceneObject;
class Sprite;
class Widget;

/// The way a gauge's value grows.
enum class GaugeDirection { Right, Left, Up, Down };

/// A value from 0 to 1, shown along a widget by a filled sprite, a thumb, or both. Bars and sliders are made of it.
class Gauge {
public:
    /// Raised when the value has changed, by a finger or by code.
    Signal<> Changed;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueSilently(float value);

protected:
    ~Gauge() = default;

    void BindGauge(Binder& layout);
    void ShowValue() const;
    /// The value for which the thumb would stand at a point of the track's own space.
    float ValueAt(Vec2 point) const;
    /// Gives the thumb that share of the track's length, and keeps it between the track's ends.
    void FitThumb(float share);

private:
    int Axis() const { return _direction == GaugeDirection::Right || _direction == GaugeDirection::Left ? 0 : 1; }
    bool IsReversed() const { return _direction == GaugeDirection::Left || _direction == GaugeDirection::Down; }
    /// Where the thumb's centre can be.
    Box Travel() const;

    Ref<Widget> _track;
    Ref<Sprite> _fill;
    Ref<SceneObject> _thumb;
    GaugeDirection _direction = GaugeDirection::Right;
    float _value = 0;
    float _thumbLength = 0;
};
