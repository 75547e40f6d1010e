#pragma once

#include <string>

#include "engine/base/Math.h"

struct SDL_Window;

/// An SDL window with a current OpenGL ES 3.0 context.
class GraphicsWindow {
public:
    enum class Kind { Visible, Offscreen };

    /// Throws when there is no display or no OpenGL.
    GraphicsWindow(Kind kind, const std::string& title, glm::ivec2 size);
    GraphicsWindow(const GraphicsWindow&) = delete;
    ~GraphicsWindow();

    SDL_Window* Handle() const { return _window; }
    glm::ivec2 PixelSize() const;

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};
