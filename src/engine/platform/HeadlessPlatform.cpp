/*
 * Runs the game without a screen or a player. Time comes from the count of finished frames or from
 * the real clock, drawing goes to a hidden window, and dialogs are recorded and answered at once.
 */
#include "engine/platform/HeadlessPlatform.h"

#include <cstdlib>

#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace {

std::filesystem::path MakeTemporaryFolder()
{
    // mkdtemp replaces the six X's in place, so the string then holds the real name.
    std::string pattern = std::filesystem::temp_directory_path() / "lanefront-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    return pattern;
}

} // namespace

HeadlessPlatform::HeadlessPlatform(glm::ivec2 size, Clock clock)
    : _size(size), _clock(clock), _wallClockAtStart(Platform::WallClock()), _folder(MakeTemporaryFolder())
{
}

HeadlessPlatform::~HeadlessPlatform()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

double HeadlessPlatform::Now() const
{
    // On the virtual clock, 90 frames make 1.5 seconds.
    return _clock == Clock::Real ? _pacer.Now() : static_cast<double>(_frames) / FramePacer::kFramesPerSecond;
}

void HeadlessPlatform::BeginDrawing()
{
    if (!_window)
        _window = std::make_unique<GraphicsWindow>(GraphicsWindow::Kind::Offscreen, "", _size);
}

void HeadlessPlatform::WaitForNextFrame()
{
    ++_frames;
    if (_clock == Clock::Real)
        _pacer.WaitForNextFrame();
}

bool HeadlessPlatform::ShowDialog(std::string_view title, std::string_view message, std::string_view /*button*/,
                                  std::string_view /*otherButton*/)
{
    Log::Info(Format("{0}: {1}", title, message));
    _dialogs.push_back({std::string(title), std::string(message)});
    return true;
}
