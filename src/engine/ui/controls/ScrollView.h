#pragma once

#include <optional>

#include "engine/ui/controls/TouchArea.h"

class ScrollBar;

enum class ScrollDirection { Horizontal, Vertical };

/// A window onto a longer `content`, which a finger drags and flings, and which springs back from beyond its ends.
class ScrollView final : public TouchArea {
public:
    static constexpr float kDefaultSpringStrength = 8;

    /// The object that moves. Rows belong under it.
    SceneObject& Content() const;

    /// The content's local x or y, whichever scrolls. A position beyond the ends springs back.
    float Position() const;
    void SetPosition(float position);
    /// Glides there, or as near as the ends allow, until a finger takes over.
    void SpringTo(float position, float strength = kDefaultSpringStrength);
    void SpringToStart(float strength = kDefaultSpringStrength);
    /// Puts a local x or y of the content in the middle of the view at once, as near as the ends allow.
    void CenterOn(float contentCoordinate);

    /// From 0 at the top or left to 1 at the other end.
    float Value() const;
    void SetValue(float value);
    bool IsDragged() const { return _dragged; }

private:
    friend class TouchRouter;

    /// The positions that show the content's beginning and its end.
    struct Range {
        float start, end;

        float Clamp(float position) const;
    };

    struct Spring {
        float target, strength;
    };

    void Bind(Binder& layout) override;
    void Awake() override;
    void LateUpdate() override;

    /// Stops it under a finger. True when it was moving so fast that the finger meant nothing else.
    bool Catch();
    /// The part of a canvas movement that lies along the view.
    float Along(Vec2 canvasDelta) const;
    void DragBy(float distance);
    void Release() { _dragged = false; }
    void Turn(float wheelNotches);

    int Axis() const { return _direction == ScrollDirection::Horizontal ? 0 : 1; }
    Range MeasureRange() const;
    void MoveTo(float position);
    void Glide(const Range& range, float seconds);
    void FollowBar();

    Ref<SceneObject> _content;
    Ref<ScrollBar> _bar;
    ScrollDirection _direction = ScrollDirection::Vertical;
    Insets _padding;
    /// Where the layout put the content; always within range.
    float _home = 0;
    /// Units a second.
    float _velocity = 0;
    float _draggedThisFrame = 0;
    bool _dragged = false;
    std::optional<Spring> _spring;
};
