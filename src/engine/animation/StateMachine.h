#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/base/Text.h"
#include "engine/scene/Component.h"

/// A graph of named states, moved along by parameters and triggers. A state may play a clip and carry behaviours.
class StateMachine final : public Component {
public:
    /// Sets a parameter, or arms a trigger, which the transition that uses it disarms.
    void SetTrigger(std::string_view name) { Parameter(name) = 1; }
    void SetBool(std::string_view name, bool value) { Parameter(name) = value; }
    void SetInt(std::string_view name, int value) { Parameter(name) = static_cast<float>(value); }
    void SetFloat(std::string_view name, float value) { Parameter(name) = value; }
    bool GetBool(std::string_view name) { return Parameter(name) != 0; }
    float GetFloat(std::string_view name) { return Parameter(name); }

    /// Empty until the first frame.
    std::string_view CurrentState() const { return _current ? std::string_view(_current->name) : ""; }
    /// Goes to a state without a transition.
    void CrossFade(std::string_view state, float seconds);
    /// Leaves the current state and resets the parameters; the next frame enters the first state.
    void Rebind();
    /// The speed of the states' clips.
    void SetSpeed(float speed);

    /// Offers the behaviours something to call by name.
    void AddMethod(std::string name, Action method) { _methods[std::move(name)] = std::move(method); }
    void Call(std::string_view method);

private:
    struct State;

    struct Variable {
        float value = 0, initial = 0;
        bool isTrigger = false;
    };

    struct Condition {
        Variable* variable;
        bool wanted;
    };

    struct Transition {
        State* to = nullptr;
        std::vector<Condition> conditions;
        bool afterClip = false;
        float fade = 0;
    };

    struct State {
        std::string name;
        bool hasClip = false;
        std::vector<Transition> transitions;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    };

    void Bind(Binder& layout) override;
    void Update() override;
    void OnDisable() override { Rebind(); }

    void ReadState(State& state, const DataNode& node);
    Transition ReadTransition(const DataNode& node);
    State* FindState(std::string_view name);
    float& Parameter(std::string_view name);
    bool TakeFirstOpen(const std::vector<Transition>& transitions, bool mayReenter);
    void Enter(State* state, float fade);

    TextMap<Variable> _variables;
    TextMap<Action> _methods;
    std::vector<State> _states;
    std::vector<Transition> _fromAnyState;
    State* _current = nullptr;
    Ref<AnimationPlayer> _player;
};
