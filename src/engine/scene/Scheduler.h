#pragma once

#include <array>
#include <optional>

#include "engine/scene/Component.h"

/// Gives running components, routines and delayed calls their turns. Only the scene and components talk to it.
class Scheduler {
public:
    static void Add(Component& component);
    static void Remove(Component& component);
    /// Takes a running component out of a phase for good, as its class does nothing there.
    static void Leave(Component& component, Component::Phase phase);
    /// Passes a component by in a phase, or stops doing so, without moving it in the phase's order.
    static void Rest(Component& component, Component::Phase phase, bool resting);

    static TaskId StartRoutine(Component& owner, Routine routine);
    static TaskId StartCall(Component& owner, float delay, std::optional<float> interval, Action call);
    static void Stop(TaskId task);
    static void StopRoutines(Component& owner);
    static void StopCalls(Component& owner);

    /// Fixed steps, updates, routines and delayed calls, animation, late updates.
    static void RunFrame();
    /// Frees the routines and calls that have ended.
    static void Sweep();

private:
    struct Task;

    static Task& AddTask(Component& owner);
    static void End(Task& task);
    static void StartNewcomers();
    static void RunPhase(Component::Phase phase);
    static void RunTasks();

    /// For each phase, the running components that take part, in the order they were enabled, with a null where one has
    /// left.
    static std::array<std::vector<Component*>, Component::kPhaseCount> _phases;
    /// Beside each list, whether the component in each place rests. Read without going to the component, for those
    /// that rest are many and lie all over memory.
    static std::array<std::vector<std::uint8_t>, Component::kPhaseCount> _resting;
    /// Running components that have yet to start, likewise.
    static std::vector<Component*> _newcomers;
    /// The nulls in each phase's list.
    static std::array<std::size_t, Component::kPhaseCount> _gaps;
    static std::vector<std::unique_ptr<Task>> _tasks;
};
