/*
 * Starts SDL's video, opens a window and gives it an OpenGL ES context, then undoes this in
 * reverse order when destroyed. The order matters: SDL picks its driver in SDL_Init, so hints come
 * before it, and the OpenGL attributes must be set before the window is created.
 */
#include "engine/platform/GraphicsWindow.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/platform/Heap.h"

namespace {

// Copies the reason before SDL_Quit can discard it. It has to quit SDL itself, because the
// destructor does not run for an object whose constructor throws.
[[noreturn]] void Fail(const std::string& problem)
{
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error(problem + " (" + reason + ")");
}

} // namespace

GraphicsWindow::GraphicsWindow(Kind kind, const std::string& title, glm::ivec2 size)
{
    Heap::KeepFreedMemory();
    if (kind == Kind::Offscreen) {
        // The override priority wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Keeps SDL from turning SIGINT and SIGTERM into quit events, so they still end the
        // process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Left to choose, SDL falls back to a driver that shows nothing.
    if (kind == Kind::Visible)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to play on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Whatever needs depth is drawn off the screen first.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = kind == Kind::Visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | flags);
    // Without a window the context stays null too, so one check covers both failures.
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        Fail("OpenGL ES 3.0 is not available");
}

GraphicsWindow::~GraphicsWindow()
{
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

glm::ivec2 GraphicsWindow::PixelSize() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    // At least 1 each way, so that callers can divide by it.
    return glm::max(size, 1);
}
