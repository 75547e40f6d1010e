#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

class Binder;
class SceneObject;

/// Names a running routine or a delayed call, so that it can be stopped.
enum class TaskId { None };

/// A piece of behaviour on a scene object.
class Component : public Referable {
public:
    virtual ~Component();

    SceneObject& Object() const { return *_object; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active in the hierarchy.
    bool IsRunning() const { return _running; }

    /// Runs the routine to its first wait at once. It stops when the object is switched off, and does not start on one
    /// that is.
    TaskId StartCoroutine(Routine routine);
    void StopCoroutine(TaskId routine);
    void StopAllCoroutines();

    /// Calls after a delay in game time, also while the object is switched off, but not once it is destroyed.
    TaskId Invoke(float delay, Action call);
    TaskId InvokeRepeating(float delay, float interval, Action call);
    void CancelInvoke(TaskId call);
    void CancelAllInvokes();

    /// Wraps a callback that may outlive this component, so that it then does nothing.
    template <class Callback>
    auto Guard(Callback callback) const
    {
        return [life = Life(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!life.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Connects to a signal for as long as this component lives.
    template <class... Arguments, class Callback>
    void Listen(Signal<Arguments...>& signal, Callback callback)
    {
        _connections.push_back(signal.connect(std::move(callback)));
    }

    /// Lets an animation clip drive a number by name, such as "alpha". False when this component has no such number.
    virtual bool SetProperty(std::string_view /*name*/, float /*value*/) { return false; }

protected:
    /// Reads settings and finds other objects, once the whole description is built, whether active or not.
    /// The components of an object's children are bound before its own.
    virtual void Bind(Binder& /*layout*/) {}
    /// The first time the object becomes active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Before the first frame in which the component runs.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has been awake.
    virtual void OnDestroy() {}

    /// Passes the late updates by, or takes part in them again, keeping the component's turn among the others. For the
    /// many that wait with nothing to do: whatever gives one work must wake it.
    void RestFromLateUpdates(bool resting);

private:
    friend class Blueprint;
    friend class SceneObject;
    friend class Scheduler;

    /// The phases of a frame that run every component, in their order.
    enum class Phase : std::uint8_t { FixedUpdate, Update, Animate, LateUpdate };
    static constexpr std::size_t kPhaseCount = 4;

    // A component whose class keeps one of these as it is here leaves that phase the first time it reaches it, so that
    // the many that do nothing in a phase cost nothing there. They are private so that no override can call them, and
    // leave with them.
    virtual void FixedUpdate();
    virtual void Update();
    /// After every update, routine and delayed call.
    virtual void Animate();
    virtual void LateUpdate();

    /// Brings the life cycle in line with the object's activity.
    void Refresh();
    void Finish();

    SceneObject* _object = nullptr;
    std::vector<sigc::connection> _connections;
    /// The places in the scheduler's lists of each phase, and of components to start, while running.
    std::array<std::uint32_t, kPhaseCount> _phaseSlots{};
    std::uint32_t _newcomerSlot = 0;
    /// The phases it has been found to take no part in.
    std::array<bool, kPhaseCount> _idlePhases{};
    /// The phases that it passes by for now.
    std::array<bool, kPhaseCount> _restingPhases{};
    int _taskCount = 0;
    bool _enabled = true, _awake = false, _started = false, _running = false;
};
