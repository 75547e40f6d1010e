/*
 * Builds a tree of scene objects from a resolved description in three steps: Assemble creates
 * objects and components, Bind lets the components read their settings and find each other, and
 * Release lets them wake. Build runs the three in that order. Furnish stores each object's
 * description on it, and BindBranch later walks the same entries to pair components with their
 * settings. Component classes are found by name in a table that Register fills.
 */
#include "engine/scene/Blueprint.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

namespace {

// A static inside the function is made on first use, so registrations that run during static
// initialisation in other .cpp files find the table ready, whatever their order.
TextMap<Blueprint::Factory>& Factories()
{
    static TextMap<Blueprint::Factory> factories;
    return factories;
}

bool NamesComponent(const std::string& key)
{
    return key[0] >= 'A' && key[0] <= 'Z';
}

/// "Sprite" and "Sprite 2" are both sprites, so that one object can have two.
std::unique_ptr<Component> MakeComponent(std::string_view key, const DataNode& settings)
{
    // Without a space, find gives npos and substr keeps the whole key; "Sprite 2" is looked up as
    // "Sprite".
    const auto factory = Factories().find(key.substr(0, key.find(' ')));
    if (factory == Factories().end())
        settings.Fail(Format("there is no component called '{0}'", key));
    return factory->second();
}

/// Two numbers scale a widget and leave its depth alone.
Vec3 ReadScale(const DataNode& node)
{
    return node.IsList() && node.Items().size() == 2 ? Vec3(node.As<Vec2>(), 1) : node.As<Vec3>();
}

/// One number turns a widget in the plane of the screen.
Vec3 ReadAngles(const DataNode& node)
{
    return node.IsText() ? Vec3(0, 0, node.As<float>()) : node.As<Vec3>();
}

} // namespace

// False when the name is taken already; the earlier factory then stays.
bool Blueprint::Register(std::string_view className, Factory factory)
{
    return Factories().emplace(className, factory).second;
}

std::vector<std::string> Blueprint::ComponentNames()
{
    std::vector<std::string> names;
    for (const auto& [name, factory] : Factories())
        names.push_back(name);
    std::ranges::sort(names);
    return names;
}

SceneObject& Blueprint::Build(const DataNode& description, SceneObject* parent, const SceneObject* original)
{
    SceneObject& top = Assemble(description, parent);
    Bind(top, original);
    Release(top);
    return top;
}

SceneObject& Blueprint::Assemble(const DataNode& description, SceneObject* parent)
{
    SceneObject& top = Scene::Create("", parent, false);
    top._underConstruction = true;
    Furnish(top, description);
    return top;
}

void Blueprint::Bind(SceneObject& top, const SceneObject* original)
{
    BindBranch(top, top, original);
    Scene::Built.emit(top);
}

void Blueprint::Release(SceneObject& top)
{
    top._underConstruction = false;
    top.RefreshActivity();
}

void Blueprint::Furnish(SceneObject& object, const DataNode& description)
{
    object._description = description;
    object._activeSelf = true;
    for (const auto& [key, value] : description.Entries()) {
        // The flag is written directly, since SetEnabled would also call Refresh, and waking
        // belongs to the release.
        if (NamesComponent(key))
            object.Attach(MakeComponent(key, value))._enabled = value.Get("enabled", true);
        else if (key == "name")
            object._name = value.Text();
        else if (key == "active")
            object._activeSelf = value.As<bool>();
        else if (key == "at")
            object._position = value.As<Vec3>();
        else if (key == "rotate")
            object._rotation = Euler(ReadAngles(value));
        else if (key == "scale")
            object._scale = ReadScale(value);
        else if (key != "children")
            value.Fail(Format("an object has no '{0}'", key));
    }
    for (const DataNode& child : description["children"].Items())
        Furnish(Scene::Create("", &object), child);
}

// The list of children is copied because a component's Bind may add to it while the loop runs.
void Blueprint::BindBranch(SceneObject& object, const SceneObject& top, const SceneObject* original)
{
    // Children that a component builds as it binds come bound; those it only creates have no description.
    for (SceneObject* child : std::vector(object._children)) {
        if (child->_description)
            BindBranch(*child, top, original);
    }
    std::size_t index = 0;
    for (const auto& [key, settings] : object._description.Entries()) {
        if (!NamesComponent(key))
            continue;
        // Furnish attached the components in the order of these keys, so the nth component key
        // belongs to the nth component. A change of order in either place would hand a component
        // the settings of another.
        Component& component = *object._components[index++];
        Binder layout(component, settings, top, original);
        component.Bind(layout);
        layout.RefuseUnreadSettings(key);
    }
}
