/*
 * Carries a component through its life cycle and passes its timed work to the Scheduler. Refresh
 * compares what the object's activity and the enabled flag call for with what is running, and
 * calls the hooks on a change. Routines depend on the object alone: they go on when only the
 * component is disabled.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"

// A signal may outlive the component, and its callback would then reach into a destroyed one.
Component::~Component()
{
    for (sigc::connection& connection : _connections)
        connection.disconnect();
}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    Refresh();
}

TaskId Component::StartCoroutine(Routine routine)
{
    return _object->ActiveInHierarchy() ? Scheduler::StartRoutine(*this, std::move(routine)) : TaskId::None;
}

void Component::StopCoroutine(TaskId routine)
{
    Scheduler::Stop(routine);
}

void Component::StopAllCoroutines()
{
    Scheduler::StopRoutines(*this);
}

TaskId Component::Invoke(float delay, Action call)
{
    return Scheduler::StartCall(*this, delay, std::nullopt, std::move(call));
}

TaskId Component::InvokeRepeating(float delay, float interval, Action call)
{
    return Scheduler::StartCall(*this, delay, interval, std::move(call));
}

void Component::CancelInvoke(TaskId call)
{
    Scheduler::Stop(call);
}

void Component::CancelAllInvokes()
{
    Scheduler::StopCalls(*this);
}

void Component::RestFromLateUpdates(bool resting)
{
    Scheduler::Rest(*this, Phase::LateUpdate, resting);
}

void Component::FixedUpdate()
{
    Scheduler::Leave(*this, Phase::FixedUpdate);
}

void Component::Update()
{
    Scheduler::Leave(*this, Phase::Update);
}

void Component::Animate()
{
    Scheduler::Leave(*this, Phase::Animate);
}

void Component::LateUpdate()
{
    Scheduler::Leave(*this, Phase::LateUpdate);
}

// The flags are exchanged before the hooks run, so a hook that leads back here meets the new state
// and Awake does not run twice. A disabled component on an active object still gets Awake, but not
// OnEnable.
void Component::Refresh()
{
    if (!_object->ActiveInHierarchy())
        StopAllCoroutines();
    else if (!std::exchange(_awake, true))
        Awake();

    // Awake may have switched the object off again.
    const bool shouldRun = _enabled && _object->ActiveInHierarchy();
    if (std::exchange(_running, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        Scheduler::Add(*this);
        OnEnable();
    } else {
        Scheduler::Remove(*this);
        OnDisable();
    }
}

// Kept out of the destructor, where a virtual call no longer reaches the derived class.
void Component::Finish()
{
    if (_awake)
        OnDestroy();
}
