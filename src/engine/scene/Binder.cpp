/*
 * Gives a component its settings and the objects that it names. Lookups by name go through
 * Setting, which notes each entry that it hands out; RefuseUnreadSettings compares those notes
 * with the whole map, so it must run after the component has read everything. Objects come from a
 * path in the settings if there is one, and otherwise from the component's own surroundings.
 */
#include "engine/scene/Binder.h"

#include <algorithm>
#include <cstring>

#include "engine/base/Format.h"
#include "engine/scene/Scene.h"

Binder::Binder(Component& component, const DataNode& settings, const SceneObject& top, const SceneObject* original)
    : _component(component), _settings(settings), _top(top), _original(original),
      _entries(settings.IsMap() ? settings.Entries() : std::span<const DataNode::Entry>())
{
    _read.reserve(_entries.size());
}

const DataNode& Binder::Setting(std::string_view key)
{
    // Static, because callers get a reference that must outlive this call.
    static const DataNode nothing;
    for (const DataNode::Entry& entry : _entries) {
        if (entry.key == key) {
            _read.push_back(&entry.value);
            return entry.value;
        }
    }
    return nothing;
}

const DataNode& Binder::AllSettings()
{
    // The caller sees the whole map, so single entries can no longer be told to be unread.
    _readAll = true;
    return _settings;
}

void Binder::OnClick(std::string_view name, Action handler)
{
    _component.Listen(Part<Clickable>(Require(name)).Clicked, std::move(handler));
}

void Binder::Fail(std::string_view problem) const
{
    _settings.Fail(Format("{0}: {1}", _component.Object().Path(), problem));
}

void Binder::RefuseUnreadSettings(std::string_view className) const
{
    if (_readAll)
        return;
    for (const auto& [key, value] : _settings.Entries()) {
        // Entries are matched by address, so two settings with equal values are not confused.
        if (key != "enabled" && std::ranges::find(_read, &value) == _read.end())
            value.Fail(Format("{0} has no setting '{1}'", className, key));
    }
}

SceneObject* Binder::Find(std::string_view name)
{
    if (const DataNode& path = Setting(name))
        return &FindAnywhere(path);
    SceneObject& self = _component.Object();
    // Something below wins over the component's own object when both have the name.
    SceneObject* below = self.Find(name);
    return below || self.Name() != name ? below : &self;
}

SceneObject& Binder::Require(std::string_view name)
{
    SceneObject* object = Find(name);
    if (!object)
        Fail(Format("nothing below it is called '{0}'", name));
    return *object;
}

std::vector<SceneObject*> Binder::FindAll(std::string_view name)
{
    const DataNode& list = Setting(name);
    // Without a list, the children of the one named object are meant.
    if (!list.IsList()) {
        const auto children = Require(name).Children();
        return {children.begin(), children.end()};
    }
    std::vector<SceneObject*> objects;
    for (const DataNode& path : list.Items())
        objects.push_back(&FindAnywhere(path));
    return objects;
}

SceneObject& Binder::FindAnywhere(const DataNode& path) const
{
    const std::string& name = path.Text();
    SceneObject* around = &_component.Object();
    if (name == ".")
        return *around;
    while (around) {
        if (SceneObject* found = around->Find(name))
            return *found;
        if (around->Name() == name)
            return *around;
        // Climbs a level at a time, so the closest match wins. At the top of a copy it goes on
        // from the original's parent, as if the copy stood in the original's place; the whole
        // scene is searched last.
        around = around == &_top && _original ? _original->Parent() : around->Parent();
    }
    SceneObject* found = Scene::Find(name);
    if (!found)
        path.Fail(Format("there is no object called '{0}'", name));
    return *found;
}

void Binder::FailWithout(const SceneObject& object, const std::type_info& component) const
{
    // The compiler's name for a class is its length followed by the name.
    const char* className = component.name() + std::strspn(component.name(), "0123456789");
    Fail(Format("'{0}' has no {1}", object.Name(), className));
}
