#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

class ScrollView;
class TouchArea;

/// Follows each finger from the control it came down on to its click, drag or scroll.
class TouchRouter {
public:
    /// The control that a touch at this screen point would go to, or null.
    static TouchArea* HitAt(Vec2 pixels);

    /// Hands this frame's touches to the controls.
    void Update();

private:
    struct Finger {
        int id = 0;
        /// On the canvas.
        Vec2 start{0, 0}, last{0, 0};
        Ref<TouchArea> area;
        Ref<ScrollView> view;
        bool scrolls = false;
    };

    void Begin(int id, Vec2 pixels);
    static void Move(Finger& finger, Vec2 pixels);
    static void StartScrolling(Finger& finger);
    static void Lift(const Finger& finger);
    static void Point(TouchArea& area, Vec2 point);

    std::vector<Finger> _fingers;
};
