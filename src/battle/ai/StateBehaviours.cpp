// The behaviours that the AI opponent's graph hangs on its states. Only data names them.

#include <string>

#include "engine/animation/StateBehaviour.h"
#include "engine/animation/StateMachine.h"
#include "engine/scene/Time.h"

namespace {

/// A number given as a setting, or else read from a parameter of the machine each time it is needed.
class Duration {
public:
    Duration(const DataNode& settings, std::string_view key, std::string_view parameterKey, float fallback)
        : _seconds(settings.Get(key, fallback)), _parameter(settings.Get(parameterKey, std::string()))
    {
    }

    float In(StateMachine& machine) const { return _parameter.empty() ? _seconds : machine.GetFloat(_parameter); }

private:
    float _seconds;
    std::string _parameter;
};

/// Calls a method, once or repeatedly, for as long as its state lasts.
class AIstate final : public StateBehaviour {
public:
    explicit AIstate(const DataNode& settings)
        : methodName(settings.Require("methodName").Text()), delay(settings, "delay", "delayParam", 0),
          repeatInterval(settings, "repeatInterval", "repeatIntervalParam", 1),
          repeating(settings.Get("repeating", true))
    {
    }

    void OnStateEnter(StateMachine& machine) override
    {
        const auto call = [&machine, this] { machine.Call(methodName); };
        _call = repeating ? machine.InvokeRepeating(delay.In(machine), repeatInterval.In(machine), call)
                          : machine.Invoke(delay.In(machine), call);
    }

    void OnStateExit(StateMachine& machine) override { machine.CancelInvoke(_call); }

private:
    std::string methodName;
    Duration delay, repeatInterval;
    bool repeating;
    TaskId _call = TaskId::None;
};

/// Sets the trigger "Finished" once its state has lasted long enough.
class AIWait final : public StateBehaviour {
public:
    explicit AIWait(const DataNode& settings) : WaitTime(settings, "WaitTime", "WaitParam", 1) {}

    void OnStateEnter(StateMachine& machine) override { _endTime = Time::Now() + WaitTime.In(machine); }

    void OnStateUpdate(StateMachine& machine) override
    {
        if (Time::Now() >= _endTime)
            machine.SetTrigger("Finished");
    }

private:
    Duration WaitTime;
    float _endTime = 0;
};

/// Sets a parameter as its state is entered.
class ChangeParameter final : public StateBehaviour {
public:
    enum class Type { Bool, Int, Float };

    explicit ChangeParameter(const DataNode& settings)
        : ParameterType(settings.Get("ParameterType", Type::Bool)),
          ParameterName(settings.Require("ParameterName").Text()), ParameterValue(settings.Require("ParameterValue"))
    {
    }

    void OnStateEnter(StateMachine& machine) override
    {
        if (ParameterType == Type::Bool)
            machine.SetBool(ParameterName, ParameterValue.As<bool>());
        else if (ParameterType == Type::Int)
            machine.SetInt(ParameterName, ParameterValue.As<int>());
        else
            machine.SetFloat(ParameterName, ParameterValue.As<float>());
    }

private:
    Type ParameterType;
    std::string ParameterName;
    DataNode ParameterValue;
};

/// Sets the speed of the machine's clips as its state is entered.
class SetAnimSpeed final : public StateBehaviour {
public:
    explicit SetAnimSpeed(const DataNode& settings) : Speed(settings.Get("Speed", 1.0f)) {}

    void OnStateEnter(StateMachine& machine) override { machine.SetSpeed(Speed); }

private:
    float Speed;
};

} // namespace

REGISTER_STATE_BEHAVIOUR(AIstate);
REGISTER_STATE_BEHAVIOUR(AIWait);
REGISTER_STATE_BEHAVIOUR(ChangeParameter);
REGISTER_STATE_BEHAVIOUR(SetAnimSpeed);
