/*
 * Runs a graph of states read from data. Bind reads the variables, then the names of the states,
 * then their contents, because transitions point into both. An Update enters the first state,
 * takes one transition or updates the current state's behaviours. Clips play through one
 * AnimationPlayer, which knows them by their state's name.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(StateMachine);

void StateMachine::Bind(Binder& layout)
{
    const DataNode& graph = DataFiles::Load(layout.Required<std::string>("graph"));
    for (const auto& [name, value] : graph["parameters"].Entries()) {
        // Flags and numbers share one float: true is stored as 1 and false as 0, and conditions
        // only ask whether it is 0.
        const std::optional<bool> flag = ParseBool(value.Text());
        const float initial = flag ? *flag : value.As<float>();
        _variables[name] = {initial, initial};
    }
    for (const DataNode& name : graph["triggers"].Items())
        _variables[name.Text()].isTrigger = true;

    // All states exist before any is read, since transitions point at them.
    const auto states = graph.Require("states").Entries();
    if (states.empty())
        graph.Fail("a graph needs a state");
    // Transitions and `_current` hold pointers into this list, so it must not grow once the states
    // are being read.
    for (const auto& [name, node] : states)
        _states.push_back({name});
    for (std::size_t i = 0; i < states.size(); ++i)
        ReadState(_states[i], states[i].value);
    for (const DataNode& transition : graph["fromAnyState"].Items())
        _fromAnyState.push_back(ReadTransition(transition));
}

void StateMachine::ReadState(State& state, const DataNode& node)
{
    for (const auto& [key, value] : node.Entries()) {
        if (key == "clip") {
            if (!_player)
                _player = &Object().Add<AnimationPlayer>();
            _player->AddClip(state.name, Clip::From(value));
            state.hasClip = true;
        } else if (key == "transitions") {
            for (const DataNode& transition : value.Items())
                state.transitions.push_back(ReadTransition(transition));
        } else {
            // Any other key is taken as a behaviour's class name, so a misspelt "clip" fails as an
            // unknown behaviour.
            state.behaviours.push_back(StateBehaviour::Make(key, value));
        }
    }
}

StateMachine::Transition StateMachine::ReadTransition(const DataNode& node)
{
    Transition transition{
        FindState(node.Require("to").Text()), {}, node.Get("afterClip", false), node.Get("fade", 0.0f)};
    if (!transition.to)
        node.Fail(Format("there is no state called '{0}'", node["to"].Text()));
    // Names under "when" must be nonzero and those under "unless" zero, all at once. A transition
    // without either is open as soon as `afterClip` allows.
    for (const auto& [key, wanted] : {std::pair("when", true), std::pair("unless", false)}) {
        for (const DataNode& name : node[key].Items()) {
            const auto variable = _variables.find(name.Text());
            if (variable == _variables.end())
                name.Fail(Format("there is no parameter or trigger called '{0}'", name.Text()));
            transition.conditions.push_back({&variable->second, wanted});
        }
    }
    return transition;
}

StateMachine::State* StateMachine::FindState(std::string_view name)
{
    const auto state = std::ranges::find(_states, name, &State::name);
    return state == _states.end() ? nullptr : &*state;
}

float& StateMachine::Parameter(std::string_view name)
{
    const auto variable = _variables.find(name);
    if (variable == _variables.end())
        throw DataError(Format("{0} has no parameter or trigger called '{1}'", Object().Path(), name));
    // A reference to the live value: writing through it sets a parameter or raises a trigger for
    // the next check.
    return variable->second.value;
}

void StateMachine::CrossFade(std::string_view name, float seconds)
{
    State* state = FindState(name);
    if (!state)
        throw DataError(Format("{0} has no state called '{1}'", Object().Path(), name));
    // Ignores conditions, leaves triggers raised and restarts the state if it is already the
    // current one.
    Enter(state, seconds);
}

void StateMachine::Rebind()
{
    // Exit behaviours run before the reset, so they still see the old values and whatever they
    // write to variables is overwritten. The next Update enters the first state.
    Enter(nullptr, 0);
    for (auto& [name, variable] : _variables)
        variable.value = variable.initial;
}

void StateMachine::SetSpeed(float speed)
{
    if (_player)
        _player->SetSpeed(speed);
}

void StateMachine::Call(std::string_view name)
{
    const auto method = _methods.find(name);
    if (method == _methods.end())
        throw DataError(Format("{0} has no method called '{1}'", Object().Path(), name));
    method->second();
}

void StateMachine::Update()
{
    if (!_current)
        Enter(&_states.front(), 0);
    else if (!TakeFirstOpen(_fromAnyState, false) && !TakeFirstOpen(_current->transitions, true)) {
        for (const auto& behaviour : _current->behaviours)
            behaviour->OnStateUpdate(*this);
    }
}

bool StateMachine::TakeFirstOpen(const std::vector<Transition>& transitions, bool mayReenter)
{
    const auto holds = [](const Condition& condition) { return (condition.variable->value != 0) == condition.wanted; };
    // A state without a clip counts as over from the start; a looping clip does so after one
    // round.
    const bool clipIsOver = !_current->hasClip || _player->HasReachedEnd();
    for (const Transition& transition : transitions) {
        if ((transition.afterClip && !clipIsOver) || !std::ranges::all_of(transition.conditions, holds))
            continue;
        // Triggers are used up only when the whole transition holds. This comes before the
        // re-entry check, so a trigger leading to the current state is spent without effect, and
        // later transitions in the list no longer see it.
        for (const Condition& condition : transition.conditions) {
            if (condition.variable->isTrigger)
                condition.variable->value = 0;
        }
        if (transition.to == _current && !mayReenter)
            continue;
        Enter(transition.to, transition.fade);
        return true;
    }
    return false;
}

void StateMachine::Enter(State* state, float fade)
{
    // `_current` changes before the exit behaviours run, so the machine already stands in the new
    // state, or in none, when they are called.
    if (const State* left = std::exchange(_current, state)) {
        for (const auto& behaviour : left->behaviours)
            behaviour->OnStateExit(*this);
    }
    if (!state)
        return;
    // The clip starts before the enter behaviours, which therefore find the player already on it.
    // A fade of 0 switches at once.
    if (state->hasClip)
        _player->CrossFade(state->name, fade);
    for (const auto& behaviour : state->behaviours)
        behaviour->OnStateEnter(*this);
}
