#pragma once

#include <array>
#include <optional>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"

class Painter;
struct Paint;

/// A box on the canvas. By itself it draws nothing, and holds, fades, clips and anchors what is under it.
class Widget : public Component {
public:
    /// What a button does to its face and to all that is on it, without touching their own settings.
    struct Pose {
        float brightness = 1;
        /// How far all of it is drawn below its place.
        float drop = 0;
        /// How much further the widgets under this one are.
        float contentDrop = 0;

        bool operator==(const Pose&) const = default;
    };

    /// The widget of an object that is active, or that was built from a description; null when it has none. Much
    /// quicker than `Get<Widget>()`, which also finds one added by code to an object that has never been active.
    static Widget* Of(const SceneObject& object);

    ~Widget() override;

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    void SetSize(Vec2 size) { Change(_size, size); }
    void SetWidth(float width) { Change(_size.x, width); }
    void SetHeight(float height) { Change(_size.y, height); }
    Vec2 PivotShares() const { return _pivot; }
    void SetPivot(Pivot pivot) { Change(_pivot, SharesOf(pivot)); }

    /// Around the object's position, in its own space.
    Box LocalBox() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }
    Box CanvasBox() const { return CanvasPlacement().Apply(LocalBox()); }
    Placement CanvasPlacement() const;
    /// The part of the local box that is really covered.
    virtual Box ContentBox() { return LocalBox(); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Multiplies the opacity of this widget and of all under it.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { Change(_alpha, Clamp01(alpha)); }
    /// Adds to the depth of the widget above; a greater sum is drawn later.
    int Depth() const { return _depth; }
    void SetDepth(int depth) { Change(_depth, depth); }
    bool Clips() const { return _clips; }
    void SetClips(bool clips) { Change(_clips, clips); }
    const Pose& GetPose() const { return _pose; }
    void SetPose(const Pose& pose) { Change(_pose, pose); }

    float AnchorOffset(Edge edge) const { return _anchors[edge].value_or(Anchor()).offset; }
    void SetAnchorOffset(Edge edge, float offset);
    void SetAnchorShare(Edge edge, float share);
    /// Follows the anchors now; the canvas does so every frame.
    void UpdateAnchors()
    {
        if (_anchored)
            FollowAnchors();
    }

    /// "alpha", "width" and "height".
    bool SetProperty(std::string_view name, float value) override;
    /// Draws in the object's own space.
    virtual void Draw(Painter& /*painter*/) {}

protected:
    void Bind(Binder& layout) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Sets something that the canvas's arrangement depends on.
    template <class T>
    static void Change(T& setting, const T& value)
    {
        if (setting != value)
            Canvas::MarkChanged();
        setting = value;
    }

    /// The widget's colour under a gradient of [top, bottom].
    Paint PaintWith(const std::array<Color, 2>& gradient) const;

private:
    /// Lets the canvas find this widget on its object.
    void Register();
    void FollowAnchors();
    Anchor& AnchorToChange(Edge edge);
    /// In the space of the object's parent; nothing while that is scaled flat.
    std::optional<Box> AnchorTargetBox() const;

    Vec2 _size{0, 0};
    Vec2 _pivot{0.5f, 0.5f};
    Color _color;
    float _alpha = 1;
    int _depth = 0;
    bool _clips = false;
    Pose _pose;
    /// Whether `_anchors` holds anything. Beside what the canvas reads of every widget each frame.
    bool _anchored = false;
    Anchors _anchors;
    std::optional<Box> _anchoredTo;
};
