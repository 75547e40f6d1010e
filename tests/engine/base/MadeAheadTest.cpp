/*
 * Checks a helper that makes values on other threads before they are asked for. Each test passes
 * the keys, the number of threads and a function that gives a thread its maker, then calls Take
 * from outside. Promises, atomic counters and short sleeps hold the threads at known points, so
 * the outcome does not depend on luck.
 */
#include "engine/base/MadeAhead.h"

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(MadeAhead, WaitsOnlyForWhatIsUnderWayAndHandsEachOverOnce)
{
    std::promise<void> begun, release;
    std::shared_future<void> released = release.get_future().share();
    std::array<std::atomic<int>, 3> calls{};
    // Declared after the promises and counters, this is destroyed before them, while its thread
    // may still use them by reference. Key 1 is listed twice but must be made once.
    MadeAhead<int, int> ahead({0, 1, 2, 1}, 1, [&] {
        return [&](int key) {
            ++calls[key];
            if (key == 0) {
                begun.set_value();
                released.wait();
            }
            return key * 10;
        };
    });
    begun.get_future().wait();
    // The one helper is held at the first; of the others, one is taken back before it begins.
    EXPECT_EQ(ahead.Take(2), std::nullopt);
    auto first = std::async(std::launch::async, [&] { return ahead.Take(0); });
    // Key 0 is under way, so Take has to wait for it and not return empty.
    EXPECT_EQ(first.wait_for(20ms), std::future_status::timeout);
    release.set_value();
    EXPECT_EQ(first.get(), 0);
    // A value already handed over is gone.
    EXPECT_EQ(ahead.Take(0), std::nullopt);

    // Key 1 must have begun before it is taken, or Take would withdraw it as it did key 2. The
    // limit of 5 s keeps a fault from hanging the test.
    for (auto start = std::chrono::steady_clock::now(); calls[1] == 0 && std::chrono::steady_clock::now() < start + 5s;)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(ahead.Take(1), 10);
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 1);
    EXPECT_EQ(calls[2], 0);
}

TEST(MadeAhead, PassesOnFaultsAndStopsWithoutFinishing)
{
    std::atomic<int> made = 0;
    std::vector<int> keys(1000);
    std::iota(keys.begin(), keys.end(), 0);
    {
        MadeAhead<int, int> ahead(keys, 2, [&] {
            return [&](int key) {
                ++made;
                if (key == 0)
                    throw std::runtime_error("no zero");
                std::this_thread::sleep_for(1ms);
                return key;
            };
        });
        while (made == 0)
            std::this_thread::sleep_for(1ms);
        // What the maker threw on its own thread comes out of Take on the caller's.
        EXPECT_THROW(ahead.Take(0), std::runtime_error);
    }
    // All 1000 keys would be made if leaving the block waited for them; it must stop early.
    EXPECT_LT(made, 500);

    // A helper that cannot start leaves everything to the caller.
    MadeAhead<int, int> idle({1, 2}, 1, []() -> MadeAhead<int, int>::Maker { throw std::runtime_error("no tools"); });
    EXPECT_EQ(idle.Take(1), std::nullopt);
}

} // namespace
