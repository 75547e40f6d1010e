#pragma once

#include <coroutine>
#include <exception>
#include <utility>

// What a routine can wait for. These are plain values on purpose: g++ 12 destroys a temporary twice
// when it stands inside a co_await expression, so nothing that owns memory may be written there.
struct NextFrame {};
struct Frames {
    int count;
};
/// Game time.
struct Seconds {
    float duration;
};
struct RealSeconds {
    float duration;
};

/// A timed sequence, written as a coroutine and run by Component::StartCoroutine.
/// Take its arguments by value, and never write one as a lambda that captures.
/// To wait for another routine, name it first: `Routine dealing = Deal(); co_await dealing;`.
class Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Routine();

    /// Runs on to the next wait, if the present one is over. False once the routine has ended.
    bool Step();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

struct Routine::promise_type {
    /// Suspends unless what is waited for is over already.
    struct Wait : std::suspend_always {
        bool over = false;
        bool await_ready() const noexcept { return over; }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Wait await_transform(NextFrame) { return await_transform(Frames{1}); }
    Wait await_transform(Frames wait);
    Wait await_transform(Seconds wait);
    Wait await_transform(RealSeconds wait);
    Wait await_transform(Routine& other);

    int resumeFrame = 0;
    float resumeTime = 0, resumeRealTime = 0;
    Routine* inner = nullptr;
    std::exception_ptr failure;
};
