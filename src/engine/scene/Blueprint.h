#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

/// Turns a resolved description into objects and components.
class Blueprint {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static bool Register(std::string_view className, Factory factory);
    /// The names that scene data may give components, sorted.
    static std::vector<std::string> ComponentNames();

    /// All three steps below. Names that a clone cannot find inside itself are sought around its `original`.
    static SceneObject& Build(const DataNode& description, SceneObject* parent, const SceneObject* original = nullptr);

    /// Makes the objects and their components, which sleep until they are released.
    static SceneObject& Assemble(const DataNode& description, SceneObject* parent);
    static void Bind(SceneObject& top, const SceneObject* original = nullptr);
    static void Release(SceneObject& top);

private:
    static void Furnish(SceneObject& object, const DataNode& description);
    static void BindBranch(SceneObject& object, const SceneObject& top, const SceneObject* original);
};

/// Lets scene data name a component class. It stands in the class's .cpp file.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool is##Class##Registered =                                                         \
        Blueprint::Register(#Class, []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); })
