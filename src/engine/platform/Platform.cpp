/*
 * Keeps track of the current platform. Each new one remembers the one it replaces and puts it back
 * when destroyed, so nested platforms must go in the reverse order of their making.
 */
#include "engine/platform/Platform.h"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace {

Platform* current = nullptr;

} // namespace

Platform& Platform::Current()
{
    if (!current)
        throw std::logic_error("There is no platform yet");
    return *current;
}

Platform::Platform() : _previous(std::exchange(current, this)) {}

Platform::~Platform()
{
    current = _previous;
}

double Platform::WallClock() const
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
