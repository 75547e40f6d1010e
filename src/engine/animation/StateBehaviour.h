#pragma once

#include <memory>
#include <string_view>

#include "engine/base/DataNode.h"

class StateMachine;

/// Something a state does as it is entered, while it lasts and as it is left. Each machine has its own instances.
class StateBehaviour {
public:
    using Factory = std::unique_ptr<StateBehaviour> (*)(const DataNode& settings);

    static bool Register(std::string_view className, Factory factory);
    static std::unique_ptr<StateBehaviour> Make(std::string_view className, const DataNode& settings);

    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(StateMachine& /*machine*/) {}
    virtual void OnStateUpdate(StateMachine& /*machine*/) {}
    virtual void OnStateExit(StateMachine& /*machine*/) {}
};

/// Lets a graph name a behaviour class, which is constructed from its settings.
#define REGISTER_STATE_BEHAVIOUR(Class)                                                                                \
    [[maybe_unused]] static const bool is##Class##Registered =                                                         \
        StateBehaviour::Register(#Class, [](const DataNode& settings) -> std::unique_ptr<StateBehaviour> {             \
            return std::make_unique<Class>(settings);                                                                  \
        })
