/*
 * Keeps a tree of named objects consistent while it is rearranged, switched, moved and torn down.
 * Links run both ways, from _parent up and from the list that Siblings picks down, so relinking
 * changes both sides. World matrices are cached: a move marks the branch below, and WorldMatrix
 * rebuilds on request. Activity spreads in two passes, flags first and components after. Destroy
 * only queues an object with Scene; DestroyNow later silences, finishes and unlinks the branch
 * before deleting it.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Scene.h"

SceneObject::SceneObject(std::string name, SceneObject* parent, bool active)
    : _parent(parent), _activeSelf(active), _activeInHierarchy(active && (!parent || parent->_activeInHierarchy)),
      _name(std::move(name))
{
    Siblings().push_back(this);
    ++Scene::_objectCount;
}

// Children go before this object's own components, which are destroyed after this body. The object
// leaves its siblings' list alone, since its parent may be walking that list here; DestroyNow
// unlinks the top of the branch.
SceneObject::~SceneObject()
{
    for (const SceneObject* child : _children)
        delete child;
    --Scene::_objectCount;
}

std::string SceneObject::Path() const
{
    return _parent ? _parent->Path() + '/' + _name : _name;
}

std::vector<SceneObject*>& SceneObject::Siblings() const
{
    return _parent ? _parent->_children : Scene::_roots;
}

void SceneObject::SetParent(SceneObject* parent)
{
    if (parent == _parent)
        return;
    // IsInside counts the object itself, so it cannot become its own parent either. Nothing has
    // changed yet when this throws.
    if (parent && parent->IsInside(*this))
        throw std::logic_error(Path() + " cannot become its own descendant");
    // Siblings follows _parent, so the old list must be left before the pointer changes and the
    // new one joined after.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    MarkMoved();
    RefreshActivity();
}

void SceneObject::SetParentInPlace(SceneObject* parent)
{
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SetParent(parent);
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    // A parent flat along an axis would mean dividing by zero, so the local scale then stays as it
    // was. Otherwise a world scale of 6 under a parent of 2 becomes 3.
    if (parentScale.x * parentScale.y * parentScale.z != 0)
        SetLocalScale(scale / parentScale);
}

void SceneObject::MoveToLast()
{
    std::erase(Siblings(), this);
    Siblings().push_back(this);
}

SceneObject* SceneObject::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<SceneObject*> breadthFirst = _children;
    for (std::size_t i = 0; i < breadthFirst.size(); ++i) {
        SceneObject* object = breadthFirst[i];
        if (object->_name == name) {
            // A match without the rest of the path below it does not end the search, as a later
            // object of that name may have it.
            if (SceneObject* found = slash == path.npos ? object : object->Find(path.substr(slash + 1)))
                return found;
        }
        breadthFirst.insert(breadthFirst.end(), object->_children.begin(), object->_children.end());
    }
    return nullptr;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

void SceneObject::SetActive(bool active)
{
    _activeSelf = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity()
{
    const bool wasActive = _activeInHierarchy;
    // The flags of the whole branch come first, so that a waking component finds its children active.
    SpreadActivity();
    if (_activeInHierarchy != wasActive)
        RefreshComponents();
}

void SceneObject::SpreadActivity()
{
    const bool active = _activeSelf && !_underConstruction && (!_parent || _parent->_activeInHierarchy);
    // Children depend on this flag and their own, so an unchanged flag leaves the branch below as
    // it is.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (SceneObject* child : _children)
        child->SpreadActivity();
}

void SceneObject::RefreshComponents()
{
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->Refresh();
    // A copy, because components may add or move children as they wake.
    for (SceneObject* child : std::vector(_children)) {
        // A child that is itself switched off was inactive before and stays so, whatever changed
        // above it.
        if (child->_activeSelf)
            child->RefreshComponents();
    }
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    if (std::exchange(_position, position) != position)
        MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation)
{
    if (std::exchange(_rotation, rotation) != rotation)
        MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    if (std::exchange(_scale, scale) != scale)
        MarkMoved();
}

void SceneObject::MarkMoved()
{
    // Everything below an object that is marked is marked already.
    if (std::exchange(_moved, true))
        return;
    ++_moveCount;
    for (SceneObject* child : _children)
        child->MarkMoved();
}

const Mat4& SceneObject::WorldMatrix() const
{
    // The recursion clears the ancestors' flags too, so a clear object has clear ancestors, which
    // lets MarkMoved stop early. A child at x 3 under an unrotated parent at x 10 with scale 2
    // lands at 16.
    if (std::exchange(_moved, false)) {
        const glm::mat3 axes = glm::mat3_cast(_rotation);
        const Mat4 local(Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0),
                         Vec4(_position, 1));
        _world = _parent ? _parent->WorldMatrix() * local : local;
    }
    return _world;
}

Quat SceneObject::Rotation() const
{
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 SceneObject::WorldScale() const
{
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void SceneObject::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation)
{
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const
{
    // An object scaled to nothing has no inverse; all its points are its origin.
    const glm::mat3 axes(WorldMatrix());
    // Infinite, NaN and subnormal determinants are turned away as well. For an unrotated object at
    // x 10 with scale 2, world x 14 gives 2.
    return std::isnormal(glm::determinant(axes)) ? glm::inverse(axes) * (world - Position()) : Vec3(0);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

SceneObject& SceneObject::Clone(SceneObject* parent) const
{
    if (!_description)
        throw std::logic_error(Path() + " was made by code and cannot be cloned");
    SceneObject& copy = Blueprint::Build(_description, parent, this);
    copy.SetActive(true);
    return copy;
}

void SceneObject::Destroy(float delay)
{
    Scene::DestroyLater(*this, delay);
}

void SceneObject::DestroyNow()
{
    // Components are disabled and finished while the branch is still linked, so they can reach
    // their parents and children as they go.
    SetActive(false);
    FinishComponents();
    ExpireHandles();
    std::erase(Siblings(), this);
    delete this;
}

void SceneObject::FinishComponents()
{
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->Finish();
    for (SceneObject* child : std::vector(_children)) {
        // A finishing component may have moved this child elsewhere since the copy was taken.
        if (child->_parent == this)
            child->FinishComponents();
    }
}

void SceneObject::ExpireHandles()
{
    EndLife();
    for (const auto& component : _components) {
        component->CancelAllInvokes();
        component->EndLife();
    }
    for (SceneObject* child : _children)
        child->ExpireHandles();
}
