/*
 * Feeds what happens in an SDL window to Input, and passes the game's requests for the clipboard,
 * links and dialogs to SDL. PollEvents empties SDL's queue through Handle, which posts touches,
 * keys, text and wheel turns, and then reads the window's size again. That size, in pixels, is
 * what ScreenSize reports and what pointer positions are scaled to. SDL counts y from the top and
 * Input from the bottom, so positions are flipped on the way.
 */
#include "engine/platform/DesktopPlatform.h"

#include <memory>

#include <SDL.h>

#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace {

// Real fingers are numbered from 1, so none can be taken for the mouse.
constexpr int kMouseFinger = 0;

// Frees with SDL_free, as memory that SDL allocated must be. A null pointer is fine: unique_ptr
// then skips the deleter.
template <class T>
std::unique_ptr<T, void (*)(void*)> Owned(T* allocatedBySdl)
{
    return {allocatedBySdl, SDL_free};
}

// Backspace is tested before the repeat check, so holding it goes on deleting, while the other
// keys count once per press. V is matched by its place on the keyboard, so Ctrl+V also pastes on a
// layout that puts another letter there.
void PostKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode code = event.keysym.sym;
    if (code == SDLK_BACKSPACE)
        Input::Post(Key::Backspace);
    else if (event.repeat)
        return;
    else if (code == SDLK_ESCAPE || code == SDLK_AC_BACK)
        Input::Post(Key::Back);
    else if (code == SDLK_RETURN || code == SDLK_KP_ENTER)
        Input::Post(Key::Enter);
    else if (event.keysym.scancode == SDL_SCANCODE_V && (event.keysym.mod & KMOD_CTRL))
        Input::Post(Key::Paste);
}

} // namespace

DesktopPlatform::DesktopPlatform(const std::string& title, glm::ivec2 size)
    : _title(title), _window(GraphicsWindow::Kind::Visible, title, size), _size(_window.PixelSize())
{
    // A touch screen would otherwise report each touch twice, as a finger and as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front then counts as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Needs the current context that _window has made by now. Swaps then wait for the display's
    // refresh.
    SDL_GL_SetSwapInterval(1);
    // SDL can start with text input on; typed text is wanted only after SetTyping(true).
    SDL_StopTextInput();
}

void DesktopPlatform::PollEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    // Read once per poll, so ScreenSize gives the same answer until the next one.
    _size = _window.PixelSize();
}

void DesktopPlatform::Handle(const SDL_Event& event)
{
    using enum TouchEvent::Phase;
    // SDL gives finger positions as fractions of the window: (0.25, 0.2) in 1000 by 500 pixels
    // becomes (250, 400). The mask keeps 24 bits of the id, so that it fits an int after 1 is
    // added.
    const auto postFinger = [&](TouchEvent::Phase phase) {
        const int finger = kMouseFinger + 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF);
        Input::Post({phase, finger, Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(_size)});
    };

    switch (event.type) {
    case SDL_QUIT:
        return Quit();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::Post(
                {event.button.state ? Began : Ended, kMouseFinger, MouseToPixels(event.button.x, event.button.y)});
        return;
    case SDL_MOUSEMOTION:
        // Movement with the left button up is dropped, as a finger off the screen has no position.
        if (event.motion.state & SDL_BUTTON_LMASK)
            Input::Post({Moved, kMouseFinger, MouseToPixels(event.motion.x, event.motion.y)});
        return;
    case SDL_MOUSEWHEEL:
        // Hovering is not posted, so the wheel brings the mouse position along.
        return Input::PostWheel(event.wheel.preciseY, MouseToPixels(event.wheel.mouseX, event.wheel.mouseY));
    case SDL_FINGERDOWN:
        return postFinger(Began);
    case SDL_FINGERMOTION:
        return postFinger(Moved);
    case SDL_FINGERUP:
        return postFinger(Ended);
    case SDL_KEYDOWN:
        return PostKey(event.key);
    case SDL_TEXTINPUT:
        return Input::PostText(event.text.text);
    }
}

// SDL reports the mouse in window units, which on a dense display are larger than pixels. In a
// window of 800 by 600 units and 1600 by 1200 pixels, (100, 150) becomes (100, 450) after the flip
// and then (200, 900). The lower limit of 1 prevents a division by zero.
Vec2 DesktopPlatform::MouseToPixels(int x, int y) const
{
    glm::ivec2 points;
    SDL_GetWindowSize(_window.Handle(), &points.x, &points.y);
    return Vec2(x, points.y - y) * Vec2(_size) / Vec2(glm::max(points, 1));
}

void DesktopPlatform::Present()
{
    SDL_GL_SwapWindow(_window.Handle());
}

std::string DesktopPlatform::Language() const
{
    // The list is in order of preference and ends with an entry whose language is null, so an
    // empty list also gives "".
    const auto locales = Owned(SDL_GetPreferredLocales());
    return locales && locales->language ? locales->language : "";
}

// SDL creates the folder if need be and names it after the window title, so a changed title leads
// to another folder.
std::filesystem::path DesktopPlatform::DataFolder() const
{
    const auto folder = Owned(SDL_GetPrefPath("", _title.c_str()));
    if (!folder)
        throw std::runtime_error(Format("There is no folder to save in ({0})", SDL_GetError()));
    return folder.get();
}

void DesktopPlatform::KeepScreenAwake()
{
    SDL_DisableScreenSaver();
}

void DesktopPlatform::SetTyping(bool typing)
{
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::string DesktopPlatform::Clipboard() const
{
    // The temporary owner lives until the string is copied, and then frees SDL's buffer.
    return Owned(SDL_GetClipboardText()).get();
}

void DesktopPlatform::SetClipboard(std::string_view text)
{
    // A string_view need not end in a zero, which SDL's C functions require, hence the copy.
    SDL_SetClipboardText(std::string(text).c_str());
}

void DesktopPlatform::OpenUrl(std::string_view url)
{
    if (SDL_OpenURL(std::string(url).c_str()) != 0)
        Log::Error(Format("Cannot open {0}: {1}", url, SDL_GetError()));
}

bool DesktopPlatform::ShowDialog(std::string_view title, std::string_view message, std::string_view button,
                                 std::string_view otherButton)
{
    // The log gets it too, for a desktop that cannot show dialogs.
    Log::Info(Format("{0}: {1}", title, message));
    // The box below keeps only pointers into these strings, so they must outlive the call that
    // shows it.
    const std::string titleText(title), messageText(message), buttonText(button), otherText(otherButton);
    const SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, buttonText.c_str()},
                                                {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, otherText.c_str()}};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 _window.Handle(),
                                 titleText.c_str(),
                                 messageText.c_str(),
                                 otherText.empty() ? 1 : 2,
                                 buttons,
                                 nullptr};
    // Stays -1 when the box cannot be shown, which then counts as not pressing the first button.
    int pressed = -1;
    SDL_ShowMessageBox(&box, &pressed);
    return pressed == 0;
}
