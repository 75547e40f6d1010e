/*
 * Turns a request into a tree of nodes with finished meshes, and remembers it under a key made of
 * everything the request holds. On a first request the model is read with its palette, merged down
 * to the groups that move, and baked group by group.
 */
#include "engine/render/model/ModelLibrary.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/render/model/ModelReader.h"

namespace {

using Swaps = std::vector<std::pair<std::string, std::string>>;
using Form = std::tuple<std::string, std::string, Swaps, std::optional<std::vector<std::string>>>;

Form FormOf(const ModelRequest& request)
{
    Swaps swaps;
    for (const auto& [from, to] : request.swap.Entries())
        swaps.emplace_back(from, to.Text());
    // A missing list of moving groups and an empty one are different keys: the first keeps every
    // named group, the second only markers.
    return {request.name.Text(), request.team, swaps, request.moving};
}

std::shared_ptr<const Mesh> Shared(std::shared_ptr<const Mesh> mesh)
{
    static std::multimap<std::size_t, std::shared_ptr<const Mesh>> byVertexCount;
    if (!mesh)
        return nullptr;
    // The vertex count narrows the search, so a mesh of 24 vertices is compared only with others
    // of 24.
    const auto [first, last] = byVertexCount.equal_range(mesh->vertices.size());
    const auto twin = std::find_if(first, last, [&](const auto& known) {
        return known.second->vertices == mesh->vertices && known.second->indices == mesh->indices;
    });
    return twin != last ? twin->second : byVertexCount.emplace(mesh->vertices.size(), mesh)->second;
}

ModelNode Bake(const ModelGroup& group)
{
    ModelNode node{group.name, group.position, group.rotation, group.scale, Shared(group.BuildMesh())};
    for (const ModelGroup& child : group.children)
        node.children.push_back(Bake(child));
    return node;
}

} // namespace

const ModelNode& ModelLibrary::Get(const ModelRequest& request)
{
    static std::map<Form, ModelNode> models;
    Form form = FormOf(request);
    if (const auto known = models.find(form); known != models.end())
        return known->second;

    const ModelPalette palette = ModelPalette(request.team).Swapped(request.swap);
    ModelGroup root = ModelReader::Read(ModelReader::FileOf(request.name), palette);
    if (const auto& moving = request.moving)
        root.MergeAllBut([&](const ModelGroup& group) {
            return group.IsMarker() || std::ranges::find(*moving, group.name) != moving->end();
        });
    // References into a `std::map` survive later insertions, so callers may hold on to the result.
    return models.emplace(std::move(form), Bake(root)).first->second;
}

std::shared_ptr<const Mesh> ModelLibrary::Merged(ModelRequest request)
{
    // An empty list merges all but the markers, which brings every solid into the root.
    request.moving.emplace();
    return Get(request).mesh;
}
