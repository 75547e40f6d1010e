/*
 * Gives enabled components their turns phase by phase, with routines and delayed calls between
 * updates and animation. A component remembers its slot in each list, so it is taken out by
 * writing a null there, and nothing shifts while a list is being walked. Tasks end in a similar
 * way, by losing their owner, and are passed by from then on. Scene calls RunFrame, destroys what
 * is due and then calls Sweep, which frees ended tasks and closes gaps. Sweep moves slots, so it
 * must not run inside a phase.
 */
#include "engine/scene/Scheduler.h"

#include <functional>

#include "engine/base/Prefetch.h"
#include "engine/scene/Time.h"

/// A routine, or else a delayed call. Stopping only marks it, since it may be the very code that is running.
struct Scheduler::Task {
    TaskId id = TaskId::None;
    /// Null once the task has ended.
    Component* owner = nullptr;
    // Empty for a delayed call; this is what tells the two kinds apart.
    std::optional<Routine> routine;
    Action call;
    double due = 0;
    std::optional<float> interval;
};

std::array<std::vector<Component*>, Component::kPhaseCount> Scheduler::_phases;
std::array<std::vector<std::uint8_t>, Component::kPhaseCount> Scheduler::_resting;
std::array<std::size_t, Component::kPhaseCount> Scheduler::_gaps{};
std::vector<Component*> Scheduler::_newcomers;
std::vector<std::unique_ptr<Scheduler::Task>> Scheduler::_tasks;

// A component has room for one slot per phase, so it must be removed before it is added again, or
// its first entry would be lost track of.
void Scheduler::Add(Component& component)
{
    for (std::size_t phase = 0; phase < _phases.size(); ++phase) {
        if (!component._idlePhases[phase]) {
            component._phaseSlots[phase] = static_cast<std::uint32_t>(_phases[phase].size());
            _phases[phase].push_back(&component);
            _resting[phase].push_back(component._restingPhases[phase] ? 1 : 0);
        }
    }
    if (!component._started) {
        component._newcomerSlot = static_cast<std::uint32_t>(_newcomers.size());
        _newcomers.push_back(&component);
    }
}

void Scheduler::Remove(Component& component)
{
    for (std::size_t phase = 0; phase < _phases.size(); ++phase) {
        // Leave has already nulled and counted a phase that is idle, and after a Sweep that slot
        // may belong to another component.
        if (!component._idlePhases[phase]) {
            _phases[phase][component._phaseSlots[phase]] = nullptr;
            _resting[phase][component._phaseSlots[phase]] = 0;
            ++_gaps[phase];
        }
    }
    if (!component._started)
        _newcomers[component._newcomerSlot] = nullptr;
}

void Scheduler::Leave(Component& component, Component::Phase phase)
{
    const auto index = static_cast<std::size_t>(phase);
    // The flag is set even when the component is not running, so that a later Add gives it no
    // slot.
    if (!std::exchange(component._idlePhases[index], true) && component._running) {
        _phases[index][component._phaseSlots[index]] = nullptr;
        _resting[index][component._phaseSlots[index]] = 0;
        ++_gaps[index];
    }
}

void Scheduler::Rest(Component& component, Component::Phase phase, bool resting)
{
    const auto index = static_cast<std::size_t>(phase);
    if (std::exchange(component._restingPhases[index], resting) == resting)
        return;
    if (component._running && !component._idlePhases[index])
        _resting[index][component._phaseSlots[index]] = resting ? 1 : 0;
}

TaskId Scheduler::StartRoutine(Component& owner, Routine routine)
{
    Task& task = AddTask(owner);
    // The first step runs at once, inside this call. The reference survives any tasks that step
    // adds, because the list holds pointers.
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
    // The count covers routines and calls alike and falls with each End, so the search stops once
    // the owner has none left.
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
        RunPhase(Component::Phase::FixedUpdate);
    RunPhase(Component::Phase::Update);
    RunTasks();
    RunPhase(Component::Phase::Animate);
    RunPhase(Component::Phase::LateUpdate);
    // Catches those enabled during the late updates, which would otherwise wait for the next frame
    // to start.
    StartNewcomers();
}

void Scheduler::Sweep()
{
    std::erase_if(_tasks, [](const auto& task) { return !task->owner; });
    // The newcomers' nulls go as they all start. A few gaps cost a phase less than closing them every frame.
    for (std::size_t phase = 0; phase < _phases.size(); ++phase) {
        std::vector<Component*>& list = _phases[phase];
        // With 80 slots, 9 gaps are left alone, since 72 is below 80, while 10 are closed.
        if (_gaps[phase] == 0 || _gaps[phase] * 8 < list.size())
            continue;
        std::size_t kept = 0;
        for (std::size_t slot = 0; slot < list.size(); ++slot) {
            if (Component* component = list[slot]) {
                component->_phaseSlots[phase] = static_cast<std::uint32_t>(kept);
                _resting[phase][kept] = _resting[phase][slot];
                list[kept++] = component;
            }
        }
        list.resize(kept);
        _resting[phase].resize(kept);
        _gaps[phase] = 0;
    }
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
    // Ending a task twice is harmless, as its owner is counted down just once. The routine or call
    // itself stays in memory until Sweep.
    if (task.owner)
        --std::exchange(task.owner, nullptr)->_taskCount;
}

void Scheduler::StartNewcomers()
{
    // By index, since a start may enable more.
    for (std::size_t slot = 0; slot < _newcomers.size(); ++slot) {
        if (Component* component = _newcomers[slot]) {
            // Set first, so that a component disabled within Start is not looked for among the
            // newcomers, and one enabled again does not start twice.
            component->_started = true;
            component->Start();
        }
    }
    _newcomers.clear();
}

void Scheduler::RunPhase(Component::Phase phase)
{
    // Indexed by the value of the phase, so the order here must match the enum's.
    static constexpr std::array<void (Component::*)(), Component::kPhaseCount> kCalls = {
        &Component::FixedUpdate, &Component::Update, &Component::Animate, &Component::LateUpdate};
    StartNewcomers();
    const auto index = static_cast<std::size_t>(phase);
    std::vector<Component*>& list = _phases[index];
    const std::vector<std::uint8_t>& resting = _resting[index];
    // Whatever is enabled during the phase waits for the next one.
    for (std::size_t slot = 0, count = list.size(); slot < count; ++slot) {
        PrefetchAhead(list, slot, std::identity());
        if (Component* component = list[slot]; component && !resting[slot])
            (component->*kCalls[index])();
    }
}

void Scheduler::RunTasks()
{
    StartNewcomers();
    // The count is fixed first, so tasks added meanwhile wait for the next frame.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        Task& task = *_tasks[i];
        if (!task.owner)
            continue;
        if (task.routine) {
            if (!task.routine->Step())
                End(task);
        } else if (Time::_clocks.game >= task.due) {
            // Counting from the due time keeps small delays from adding up: due at 1.0 with
            // interval 0.5, a call made at 1.1 is next due at 1.5. Made at 3.0, it is next due at
            // 3.0, so it runs again next frame instead of making up every missed turn.
            if (task.interval)
                task.due = std::max(task.due + *task.interval, Time::_clocks.game);
            else
                End(task);
            task.call();
        }
    }
}
