#include "engine/scene/Scheduler.h"

#include "engine/scene/Time.h"

/// A routine, or else a delayed call. Stopping only marks it, since it may be the very code that is running.
struct Scheduler::Task {
    TaskId id = TaskId::None;
    /// Null once the task has ended.
    Component* owner = nullptr;
    std::optional<Routine> routine;
    Action call;
    double due = 0;
    std::optional<float> interval;
};

std::vector<Component*> Scheduler::_running;
std::size_t Scheduler::_firstNewcomer = 0;
std::vector<std::unique_ptr<Scheduler::Task>> Scheduler::_tasks;

void Scheduler::Add(Component& component)
{
    component._slot = _running.size();
    _running.push_back(&component);
}

void Scheduler::Remove(Component& component)
{
    _running[component._slot] = nullptr;
}

TaskId Scheduler::StartRoutine(Component& owner, Routine routine)
{
    Task& task = AddTask(owner);
    if (!task.routine.emplace(std::move(routine)).Step())
        End(task);
    return task.id;
}

TaskId Scheduler::StartCall(Component& owner, float delay, std::optional<float> interval, Action call)
{
    Task& task = AddTask(owner);
    task.call = std::move(call);
    task.due = Time::_clocks.game + delay;
    task.interval = interval;
    return task.id;
}

void Scheduler::Stop(TaskId id)
{
    for (const auto& task : _tasks) {
        if (task->id == id)
            End(*task);
    }
}

void Scheduler::StopRoutines(Component& owner)
{
    for (std::size_t i = 0; i < _tasks.size() && owner._taskCount > 0; ++i) {
        if (_tasks[i]->owner == &owner && _tasks[i]->routine)
            End(*_tasks[i]);
    }
}

void Scheduler::StopCalls(Component& owner)
{
    for (std::size_t i = 0; i < _tasks.size() && owner._taskCount > 0; ++i) {
        if (_tasks[i]->owner == &owner && !_tasks[i]->routine)
            End(*_tasks[i]);
    }
}

void Scheduler::RunFrame()
{
    while (Time::NextFixedStep())
        RunPhase(&Component::FixedUpdate);
    RunPhase(&Component::Update);
    RunTasks();
    RunPhase(&Component::Animate);
    RunPhase(&Component::LateUpdate);
    StartNewcomers();
}

void Scheduler::Sweep()
{
    std::erase_if(_tasks, [](const auto& task) { return !task->owner; });
    if (std::erase(_running, nullptr) == 0)
        return;
    for (std::size_t slot = 0; slot < _running.size(); ++slot)
        _running[slot]->_slot = slot;
    _firstNewcomer = 0;
}

Scheduler::Task& Scheduler::AddTask(Component& owner)
{
    static int lastId = 0;
    Task& task = *_tasks.emplace_back(std::make_unique<Task>());
    task.id = static_cast<TaskId>(++lastId);
    task.owner = &owner;
    ++owner._taskCount;
    return task;
}

void Scheduler::End(Task& task)
{
    if (task.owner)
        --std::exchange(task.owner, nullptr)->_taskCount;
}

void Scheduler::StartNewcomers()
{
    while (_firstNewcomer < _running.size()) {
        Component* component = _running[_firstNewcomer++];
        if (component && !std::exchange(component->_started, true))
            component->Start();
    }
}

void Scheduler::RunPhase(void (Component::*phase)())
{
    StartNewcomers();
    // Whatever is enabled during the phase waits for the next one.
    for (std::size_t slot = 0, count = _running.size(); slot < count; ++slot) {
        if (Component* component = _running[slot])
            (component->*phase)();
    }
}

void Scheduler::RunTasks()
{
    StartNewcomers();
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        Task& task = *_tasks[i];
        if (!task.owner)
            continue;
        if (task.routine) {
            if (!task.routine->Step())
                End(task);
        } else if (Time::_clocks.game >= task.due) {
            if (task.interval)
                task.due = std::max(task.due + *task.interval, Time::_clocks.game);
            else
                End(task);
            task.call();
        }
    }
}
