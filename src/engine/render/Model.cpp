/*
 * Turns a tree of model nodes into scene objects and applies later changes of model, team, swap,
 * tint and flash to them. Load fetches the nodes, unloads the previous model and lets Build walk
 * the tree, which reuses described children by name and creates the other groups. Build records
 * the objects in _parts, depth first, and Recolour relies on that order to exchange meshes without
 * rebuilding.
 */
#include "engine/render/Model.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(Model);

namespace {

// Lists parents before children, as Build does, and keeps null meshes so that the indices match
// _parts. A root with children A and B, where A holds C, gives root, A, C, B.
void ListMeshes(const ModelNode& node, std::vector<std::shared_ptr<const Mesh>>& meshes)
{
    meshes.push_back(node.mesh);
    for (const ModelNode& child : node.children)
        ListMeshes(child, meshes);
}

/// Takes the described child of that name off the list, or else makes an object.
SceneObject& ObjectFor(const std::string& name, SceneObject& parent, std::vector<SceneObject*>& described)
{
    const auto match = std::ranges::find(described, name, &SceneObject::Name);
    if (match == described.end())
        return Scene::Create(name, &parent);
    SceneObject& object = **match;
    // Each described child is used once, so a second group of the same name gets an object of its
    // own.
    described.erase(match);
    object.SetParent(&parent);
    return object;
}

} // namespace

void Model::Load(std::string_view name)
{
    // Copying the current request keeps its team, swap and other settings; only the name changes.
    ModelRequest request = _request;
    request.name = DataNode(std::string(name), Object().Description().Where());
    Load(std::move(request));
}

void Model::Load(ModelRequest request)
{
    // The lookup comes before Unload, so an exception from it would leave the old model standing.
    const ModelNode& root = ModelLibrary::Get(request);
    Unload();
    _request = std::move(request);
    // Gathered after Unload, which puts described groups back directly under this object, and into
    // a separate list because Build moves them to new parents.
    std::vector<SceneObject*> described;
    std::ranges::copy_if(Object().Children(), std::back_inserter(described),
                         [](const SceneObject* child) { return static_cast<bool>(child->Description()); });
    Build(root, Object(), described);
}

void Model::SetTeam(std::string_view team)
{
    // Stores the new team and compares the old one, so setting the same team again does no work.
    if (std::exchange(_request.team, team) != team)
        Recolour();
}

void Model::SetSwap(const DataNode& swap)
{
    _request.swap = swap;
    Recolour();
}

void Model::SetTint(Color tint)
{
    // Kept in _look as well, so that a model loaded later starts with the same tint.
    _look.tint = tint;
    for (const Part& part : _parts)
        if (MeshRenderer* renderer = part.renderer)
            renderer->look.tint = tint;
}

void Model::SetFlash(Color flash)
{
    _look.flash = flash;
    for (const Part& part : _parts)
        if (MeshRenderer* renderer = part.renderer)
            renderer->look.flash = flash;
}

SceneObject* Model::Group(std::string_view name) const
{
    const std::vector<SceneObject*> copies = Groups(name);
    return copies.empty() ? nullptr : copies.front();
}

std::vector<SceneObject*> Model::Groups(std::string_view name) const
{
    std::vector<SceneObject*> copies;
    // The first part is this object itself, which is no group even if its name matches.
    for (const Part& part : _parts)
        if (part.object && part.object != &Object() && part.object->Name() == name)
            copies.push_back(part.object);
    return copies;
}

Bounds Model::WorldBounds() const
{
    Bounds whole;
    for (const Part& part : _parts) {
        if (!part.renderer || !part.renderer->mesh || !part.object->ActiveSelf())
            continue;
        const Bounds box = part.renderer->mesh->bounds.Transformed(part.object->WorldMatrix());
        whole.Add(box.min);
        whole.Add(box.max);
    }
    return whole;
}

bool Model::SetProperty(std::string_view name, float value)
{
    // Only the alpha changes; the colour of the flash stays as it was set.
    if (name == "flash")
        SetFlash(_look.flash.WithAlpha(value));
    return name == "flash";
}

void Model::Bind(Binder& layout)
{
    layout.Field("model", _request.name);
    layout.Field("team", _request.team);
    layout.Field("swap", _request.swap);
    layout.Field("moving", _request.moving);
    layout.Field("tint", _look.tint);
    layout.Field("flash", _look.flash);
    layout.Field("castsShadows", _look.castsShadows);
    layout.Field("receivesShadows", _look.receivesShadows);
    layout.Field("shadowOnly", _look.shadowOnly);
    layout.Field("backdrop", _look.hazy);
    layout.Field("material", _material);
    // Must follow the fields above, since a backdrop overrides whatever they said about casting
    // and receiving shadows.
    if (_look.hazy)
        _look.castsShadows = _look.receivesShadows = false;
    if (_request.name)
        Load(_request);
}

void Model::Build(const ModelNode& node, SceneObject& object, std::vector<SceneObject*>& described)
{
    // A described child may bring its own renderer, and this object keeps the one from an earlier
    // model. Both are reused, and a node without a mesh sets theirs to null.
    MeshRenderer* renderer = object.Get<MeshRenderer>();
    if (!renderer && node.mesh)
        renderer = &object.Add<MeshRenderer>(nullptr);
    if (renderer) {
        renderer->mesh = node.mesh;
        renderer->look = _look;
        renderer->material = _material;
    }
    // Recorded before the children are visited, which gives the order that ListMeshes repeats.
    _parts.push_back({&object, renderer});

    for (const ModelNode& child : node.children) {
        SceneObject& group = ObjectFor(child.name, object, described);
        group.SetLocalPosition(child.position);
        group.SetLocalRotation(child.rotation);
        group.SetLocalScale(child.scale);
        Build(child, group, described);
    }
}

void Model::Recolour()
{
    if (_parts.empty())
        return;
    std::vector<std::shared_ptr<const Mesh>> meshes;
    ListMeshes(ModelLibrary::Get(_request), meshes);
    // Pairs parts and meshes by index, so the recoloured tree must have the same shape as the one
    // that was built.
    for (std::size_t i = 0; i < _parts.size(); ++i)
        if (MeshRenderer* renderer = _parts[i].renderer)
            renderer->mesh = meshes[i];
}

void Model::Unload()
{
    // Empties _parts before the loop, which then works on the old list.
    for (const Part& part : std::exchange(_parts, {})) {
        if (part.renderer)
            part.renderer->mesh = nullptr;
        if (!part.object || part.object == &Object())
            continue;
        if (part.object->Description()) {
            // The parent may be a created group already marked for destruction; moving the child
            // out spares it and its components.
            part.object->SetParent(&Object());
        } else {
            // Destruction waits for the end of the frame, and until then a search must not find the old group.
            part.object->SetName("");
            part.object->Destroy();
        }
    }
}
