/*
 * Reads three clocks and two memory figures and turns them into one line of costs. CountFrame
 * tracks the longest gap between its calls, and Report divides what the CPU clocks gained by the
 * frames counted, then starts afresh.
 */
#include "drive/FrameMeter.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

namespace {

constexpr double kKilo = 1024;

double Milliseconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so one division makes megabytes.
    return static_cast<double>(usage.ru_maxrss) / kKilo;
}

double HeapMegabytes()
{
    // Blocks that malloc maps on their own are counted in hblkhd, not in uordblks, hence the sum.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kKilo / kKilo;
}

} // namespace

FrameMeter::Times FrameMeter::Times::Now()
{
    // The last clock is that of the calling thread, so frames and reports must come from the same
    // one.
    return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_PROCESS_CPUTIME_ID),
            Milliseconds(CLOCK_THREAD_CPUTIME_ID)};
}

void FrameMeter::CountFrame()
{
    const Times now = Times::Now();
    _longestFrame = std::max(_longestFrame, now.real - _lastFrame.real);
    _lastFrame = now;
    ++_frames;
}

std::string FrameMeter::Report()
{
    const Times now = Times::Now();
    // With no frames counted, the CPU costs divide by 1 instead of 0.
    const double frames = std::max(_frames, 1);
    const double seconds = (now.real - _start.real) / 1e3;
    const std::string report = fmt::format(
        "{} frames in {:.2f} s, {:.1f} fps, longest {:.0f} ms; CPU a frame {:.1f} ms, {:.1f} on the main thread; "
        "heap {:.2f} MB, peak {:.0f} MB",
        _frames, seconds, _frames / seconds, _longestFrame, (now.allThreads - _start.allThreads) / frames,
        (now.mainThread - _start.mainThread) / frames, HeapMegabytes(), PeakMegabytes());
    *this = {};
    return report;
}
