#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/DataNode.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Clickable.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/DataFiles.h"

/// Hands a component its settings and the objects it works with, as it is built from a description.
/// A missing object, a value that does not fit and a setting that nobody reads all throw a DataError.
///
/// A link called "lblName" leads to the nearest descendant of that name. A setting `lblName: Row/Title` names another
/// object instead, which may also lie outside; "." is the component's own object.
class Binder {
public:
    Binder(Component& component, const DataNode& settings, const SceneObject& top, const SceneObject* original);

    /// Leaves the value as it is when the setting is absent.
    template <class T>
    void Field(std::string_view key, T& value)
    {
        if (const DataNode& node = Setting(key))
            Read(node, value);
    }
    template <class T>
    T Required(std::string_view key)
    {
        Setting(key);
        return _settings.Require(key).As<T>();
    }
    const DataNode& Setting(std::string_view key);
    /// For a component that reads its settings as a whole.
    const DataNode& AllSettings();

    /// T is SceneObject or a component class.
    template <class T>
    void Link(std::string_view name, Ref<T>& target)
    {
        target = &Part<T>(Require(name));
    }
    template <class T>
    void LinkIfPresent(std::string_view name, Ref<T>& target)
    {
        SceneObject* object = Find(name);
        target = object ? &Part<T>(*object) : nullptr;
    }
    /// The objects that a list setting names, or else the children of the object of that name that have a T.
    template <class T>
    void Link(std::string_view name, std::vector<Ref<T>>& targets)
    {
        const bool listed = Setting(name).IsList();
        targets.clear();
        for (SceneObject* object : FindAll(name)) {
            if (listed || Has<T>(*object))
                targets.push_back(&Part<T>(*object));
        }
    }
    /// Another component on the same object.
    template <class T>
    void Sibling(Ref<T>& target)
    {
        target = &Part<T>(_component.Object());
    }

    /// Runs a member function, or any callback, when the button of that name is clicked.
    template <class Owner>
    void OnClick(std::string_view name, void (Owner::*handler)())
    {
        OnClick(name, [owner = static_cast<Owner*>(&_component), handler] { (owner->*handler)(); });
    }
    void OnClick(std::string_view name, Action handler);

    [[noreturn]] void Fail(std::string_view problem) const;
    void RefuseUnreadSettings(std::string_view className) const;

private:
    SceneObject* Find(std::string_view name);
    SceneObject& Require(std::string_view name);
    std::vector<SceneObject*> FindAll(std::string_view name);
    SceneObject& FindAnywhere(const DataNode& path) const;
    [[noreturn]] void FailWithout(const SceneObject& object, const std::type_info& component) const;

    template <class T>
    static bool Has(const SceneObject& object)
    {
        if constexpr (std::same_as<T, SceneObject>)
            return true;
        else
            return object.Get<T>() != nullptr;
    }

    template <class T>
    T& Part(SceneObject& object) const
    {
        if (!Has<T>(object))
            FailWithout(object, typeid(T));
        if constexpr (std::same_as<T, SceneObject>)
            return object;
        else
            return *object.Get<T>();
    }

    Component& _component;
    const DataNode& _settings;
    const SceneObject& _top;
    const SceneObject* _original;
    /// Those of the settings, which components ask for by the dozen.
    std::span<const DataNode::Entry> _entries;
    std::vector<const DataNode*> _read;
    bool _readAll = false;
};
