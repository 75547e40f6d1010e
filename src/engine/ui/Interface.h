#pragma once

#include <memory>

#include "engine/ui/TouchRouter.h"
#include "engine/ui/text/Font.h"

class Painter;

/// The toolkit's share of a frame. It touches OpenGL only in `BeginFrame` and `Draw`, and must not outlive the context.
class Interface {
public:
    Interface();
    ~Interface();

    /// Before the scene's updates.
    void HandleInput() { _touches.Update(); }
    /// After them, so that anchors hold whether or not the frame is drawn.
    void Arrange();
    /// Whether, as last arranged, a curtain fills the screen.
    bool HidesWorld() const { return _hidesWorld; }
    /// Before anything is drawn: frees pictures that have gone unseen, the more so when the world needs the room.
    void BeginFrame();
    /// Over whatever the bound framebuffer holds.
    void Draw();
    /// Of the last frame drawn.
    int DrawCalls() const;

private:
    /// The first screens need dozens of letters, which helpers can make while the game loads.
    FieldsAhead _commonLetters;
    TouchRouter _touches;
    std::unique_ptr<Painter> _painter;
    bool _hidesWorld = false;
};
