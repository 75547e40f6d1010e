#pragma once

#include <string>

/// Measures what frames cost in time and memory, from one report to the next.
class FrameMeter {
public:
    void CountFrame();
    /// One line of figures. The next report counts from here.
    std::string Report();

private:
    /// Readings of three clocks, in milliseconds.
    struct Times {
        double real;
        double allThreads;
        double mainThread;

        static Times Now();
    };

    Times _start = Times::Now();
    Times _lastFrame = _start;
    int _frames = 0;
    double _longestFrame = 0;
};
