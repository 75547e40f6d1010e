#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/DataNode.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

/// A named node of the scene's tree, with a transform and components. Scene makes them, and owns them all.
class SceneObject final : public Referable {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    // The tree.
    SceneObject* Parent() const { return _parent; }
    std::span<SceneObject* const> Children() const { return _children; }
    /// Keeps the local transform. Null makes this a root of the current scene.
    void SetParent(SceneObject* parent);
    /// Stays where it is in the world.
    void SetParentInPlace(SceneObject* parent);
    /// Moves behind the last sibling, so that a widget is drawn over them.
    void MoveToLast();
    /// The nearest descendant with that name. "Row/lblName" finds a "Row", then a "lblName" below it.
    SceneObject* Find(std::string_view path) const;
    bool IsInside(const SceneObject& ancestor) const;

    // Activity.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // The transform, relative to the parent.
    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEulerAngles() const { return ::EulerAngles(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(_rotation * Euler(degrees))); }

    // The transform in the world.
    const Mat4& WorldMatrix() const;
    /// How often an object whose world matrix was up to date has moved: while it stays the same, no world matrix asked
    /// for since then has changed.
    static std::uint64_t MoveCount() { return _moveCount; }
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components.
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }
    /// A component added by code is not bound.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments);
    /// The first component of that class, or null.
    template <class T>
    T* Get() const;
    /// These search this object and all below it in tree order, active or not.
    template <class T>
    T* GetInChildren() const;
    template <class T>
    std::vector<T*> GetAllInChildren() const;
    /// Searches this object, then its ancestors.
    template <class T>
    T* GetInParents() const;

    /// The one component that a walk of the whole tree asks every object for, when it keeps itself here: the
    /// interface's widgets do, since the canvas walks all the objects under it every frame.
    Component* Face() const { return _face; }
    void SetFace(Component* face) { _face = face; }

    // Life.
    /// Builds the description this object came from again, active, under `parent`. Changes made since are not copied.
    SceneObject& Clone(SceneObject* parent) const;
    const DataNode& Description() const { return _description; }
    /// At the end of this frame, or of the one in which the delay in game time has passed.
    void Destroy(float delay = 0);
    /// Lets a root survive scene loads.
    void KeepAcrossScenes() { _kept = true; }

private:
    friend class Blueprint;
    friend class Scene;

    SceneObject(std::string name, SceneObject* parent, bool active);
    ~SceneObject();

    std::vector<SceneObject*>& Siblings() const;
    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActivity();
    void SpreadActivity();
    void RefreshComponents();
    void MarkMoved();
    void FinishComponents();
    void ExpireHandles();
    void DestroyNow();

    template <class T>
    void Collect(std::vector<T*>& found) const;

    // What a walk of the tree reads of every object comes first, to share as few cache lines as it can.
    SceneObject* _parent;
    std::vector<SceneObject*> _children;
    Component* _face = nullptr;
    bool _activeSelf, _activeInHierarchy;
    /// Set while a description is being built, so that nothing wakes before all is bound.
    bool _underConstruction = false;
    bool _kept = false;
    mutable bool _moved = true;
    Vec3 _position{0}, _scale{1};
    Quat _rotation = kNoRotation;
    mutable Mat4 _world{1};

    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    DataNode _description;

    static inline std::uint64_t _moveCount = 0;
};

/// The component as a T, or null. An object of a final class is one exactly when its type is that class, and asking
/// that is far cheaper than a search of the class tree; component lookups run many times a frame.
template <class T>
T* AsComponent(Component* component)
{
    if constexpr (std::is_final_v<T>)
        return component && typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    else
        return dynamic_cast<T*>(component);
}

template <class T, class... Arguments>
T& SceneObject::Add(Arguments&&... arguments)
{
    Component& component = Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    component.Refresh();
    return static_cast<T&>(component);
}

template <class T>
T* SceneObject::Get() const
{
    for (const auto& component : _components) {
        if (T* match = AsComponent<T>(component.get()))
            return match;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetInChildren() const
{
    T* match = Get<T>();
    for (auto child = _children.begin(); !match && child != _children.end(); ++child)
        match = (*child)->GetInChildren<T>();
    return match;
}

template <class T>
std::vector<T*> SceneObject::GetAllInChildren() const
{
    std::vector<T*> found;
    Collect(found);
    return found;
}

template <class T>
T* SceneObject::GetInParents() const
{
    T* match = Get<T>();
    return match || !_parent ? match : _parent->GetInParents<T>();
}

template <class T>
void SceneObject::Collect(std::vector<T*>& found) const
{
    for (const auto& component : _components) {
        if (T* match = AsComponent<T>(component.get()))
            found.push_back(match);
    }
    for (const SceneObject* child : _children)
        child->Collect(found);
}

/// Switches the object of a component on or off: `SetActive(lblName, false)`. Null is let be.
inline void SetActive(const Component* component, bool active)
{
    if (component)
        component->Object().SetActive(active);
}

inline void SetActive(SceneObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

/// Clones the object of a template component beside it, and returns the copy's component.
template <class T>
T& CloneOf(const T& sample)
{
    return *sample.Object().Clone(sample.Object().Parent()).template Get<T>();
}
