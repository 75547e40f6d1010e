/*
 * Connects libFuzzer to the target's Fuzz function, and silences the log once, before the first
 * input arrives.
 */
#include "fuzz/Fuzz.h"

#include <cstddef>
#include <cstdint>

#include "engine/base/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Log::Redirect([](Log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    Fuzz({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
