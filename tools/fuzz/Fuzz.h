#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

/// Each target defines this, and is handed one input after another.
void Fuzz(std::string_view input);

/// Ends the run as a finding, with the input kept, unless what must hold for every input holds.
inline void Demand(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "it does not hold that %s\n", what);
    std::abort();
}

/// Whether a reader took its input. Refusing by an exception is every reader's right.
bool Accepts(auto read)
{
    try {
        read();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
