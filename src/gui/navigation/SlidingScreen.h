#pragma once

#include <vector>

#include "engine/ui/Anchors.h"
#include "gui/navigation/MenuWidget.h"

class Widget;

/// A full screen. Its "Top Container", "Left Container", "Right Container" and "Bottom Container" slide in from their
/// edges while its "Main Container" fades in. It may lack any of them.
class SlidingScreen : public MenuWidget {
protected:
    void Bind(Binder& layout) override;
    void Update() override;

    Ref<Widget> MainContainer;

private:
    /// A container, with the anchor offsets at which it rests.
    struct Slide {
        Ref<Widget> container;
        Edge outer, inner;
        float outerOffset, innerOffset;
    };

    void AddSlide(Binder& layout, std::string_view name, Edge outer, Edge inner);

    std::vector<Slide> _slides;
};
