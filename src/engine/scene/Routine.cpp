/*
 * Drives coroutines by polling: each await_transform notes when the routine may go on, and Step
 * resumes it once that has come. A routine that waits for another steps it from its own Step.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

Routine::~Routine()
{
    if (_handle)
        _handle.destroy();
}

bool Routine::Step()
{
    if (_handle.done())
        return false;
    promise_type& state = _handle.promise();
    // The inner routine stands last because stepping it has effects; it must not move while
    // another wait is open.
    if (Time::FrameCount() < state.resumeFrame || Time::Now() < state.resumeTime ||
        Time::RealNow() < state.resumeRealTime || (state.inner && state.inner->Step()))
        return true;

    state.inner = nullptr;
    _handle.resume();
    // A coroutine's exception is kept in its promise and leaves here, towards the caller of Step.
    if (state.failure)
        std::rethrow_exception(state.failure);
    return !_handle.done();
}

Routine::promise_type::Wait Routine::promise_type::await_transform(Frames wait)
{
    resumeFrame = Time::FrameCount() + wait.count;
    return {{}, wait.count <= 0};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(Seconds wait)
{
    resumeTime = Time::Now() + wait.duration;
    // Even a wait of zero seconds lasts until the next frame, whereas Frames{0} does not suspend
    // at all.
    return await_transform(NextFrame());
}

Routine::promise_type::Wait Routine::promise_type::await_transform(RealSeconds wait)
{
    resumeRealTime = Time::RealNow() + wait.duration;
    return await_transform(NextFrame());
}

Routine::promise_type::Wait Routine::promise_type::await_transform(Routine& other)
{
    // The other routine starts at once; if it ends without waiting, this one carries on without
    // suspending. Only a pointer is kept, so the other must live until it has ended.
    inner = other.Step() ? &other : nullptr;
    return {{}, inner == nullptr};
}
