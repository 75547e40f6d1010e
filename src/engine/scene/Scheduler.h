#pragma once

#include <optional>

#include "engine/scene/Component.h"

/// Gives running components, routines and delayed calls their turns. Only the scene and components talk to it.
class Scheduler {
public:
    static void Add(Component& component);
    static void Remove(Component& component);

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
    static void RunPhase(void (Component::*phase)());
    static void RunTasks();

    /// In the order they were enabled, with a null where one has left.
    static std::vector<Component*> _running;
    /// The components before this one have all been started.
    static std::size_t _firstNewcomer;
    static std::vector<std::unique_ptr<Task>> _tasks;
};
