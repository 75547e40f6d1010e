#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

/// The real clock, and the cap of 60 frames a second on which sequences that count frames rely.
class FramePacer {
public:
    static constexpr int kFramesPerSecond = 60;

    double Now() const { return std::chrono::duration<double>(Clock::now() - _start).count(); }

    void WaitForNextFrame()
    {
        _nextFrame = std::max(_nextFrame + Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond, Clock::now());
        std::this_thread::sleep_until(_nextFrame);
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
    Clock::time_point _nextFrame = _start;
};
