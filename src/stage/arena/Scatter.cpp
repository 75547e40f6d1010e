/*
 * Fills an area with randomly chosen and placed copies of its meshes. Awake first gathers the
 * ground that is already taken, then gives each copy a limited number of tries to find a free
 * place, and adds each footprint that fits to the taken ground for the copies after it. Every
 * random choice is drawn from _strewing, so the order and number of draws decide the layout: one
 * more or one fewer shifts all that follow.
 */
#include "stage/arena/Scatter.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/model/ModelLibrary.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "stage/world/FieldSpots.h"

REGISTER_COMPONENT(Scatter);

namespace {

// Each failed try uses up draws, so changing this limit can also move later copies.
constexpr int kTriesPerCopy = 12;

/// How far each kind of spot is kept clear, along x and z.
constexpr std::pair<FieldSpots::Kind, Vec3> kClearances[] = {
    {FieldSpots::Kind::Castle, {130, 0, 100}}, {FieldSpots::Kind::Line, {5, 0, 100}},
    {FieldSpots::Kind::Tower, {22, 0, 22}},    {FieldSpots::Kind::Trap, {18, 0, 18}},
    {FieldSpots::Kind::Shield, {22, 0, 26}},
};

// The box lies along the area's axes, so a copy turned by 45 degrees can claim more ground than it
// covers.
Bounds FootprintOf(const MeshRenderer& renderer, const Mat4& worldToArea)
{
    return renderer.mesh->bounds.Transformed(worldToArea * renderer.Object().WorldMatrix());
}

bool Overlap(const Bounds& a, const Bounds& b)
{
    // Height is ignored, and boxes that only touch do not overlap: 0 to 10 and 10 to 20 along x
    // can stand side by side.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.z < b.max.z && b.min.z < a.max.z;
}

} // namespace

void Scatter::Bind(Binder& layout)
{
    for (const DataNode& model : layout.Required<std::vector<DataNode>>("models"))
        _meshes.push_back(ModelLibrary::Merged({.name = model, .swap = layout.Setting("swap")}));
    if (_meshes.empty())
        layout.Fail("there is nothing to scatter");
    _strewing.Bind(layout);
    _z = layout.Required<Vec2>("z");
    layout.Field("size", _size);
    layout.Field("height", _height);
    layout.Field("turn", _turn);
    layout.Field("overlap", _overlap);
    layout.Field("castsShadows", _look.castsShadows);
    layout.Field("backdrop", _look.hazy);
    // Comes after the fields are read, so a backdrop has no shadows even if "castsShadows" asks
    // for them.
    if (_look.hazy)
        _look.castsShadows = _look.receivesShadows = false;
}

void Scatter::Awake()
{
    const Mat4 worldToArea = glm::inverse(Object().WorldMatrix());
    // Gathered before the first copy exists; from then on the loop adds the copies itself.
    std::vector<Bounds> taken = TakenGround();
    for (int index = 0; index < _strewing.Count(); ++index) {
        SceneObject& copy = Scene::Create("Copy", &Object());
        // The mesh is drawn once and kept through all the tries. The remainder needs at least one
        // mesh, which is why Bind refuses an empty list.
        auto& renderer = copy.Add<MeshRenderer>(_meshes[_strewing.Random().Next() % _meshes.size()], _look);
        bool fits = false;
        for (int tries = 0; tries < kTriesPerCopy && !fits; ++tries) {
            PlaceAtRandom(copy, index);
            const Bounds footprint = FootprintOf(renderer, worldToArea);
            // If overlapping is allowed, the first place is taken without looking at the boxes.
            fits = _overlap || std::ranges::none_of(taken, [&](const Bounds& box) { return Overlap(box, footprint); });
        }
        // A copy without a place is hidden, not removed, so fewer than Count() may be visible.
        copy.SetActive(fits);
        if (fits)
            taken.push_back(FootprintOf(renderer, worldToArea));
    }
}

std::vector<Bounds> Scatter::TakenGround() const
{
    std::vector<Bounds> taken;
    for (const auto& [kind, clearance] : kClearances) {
        for (const Vec3 spot : FieldSpots::Of(kind))
            taken.push_back({spot - clearance, spot + clearance});
    }
    const Mat4 worldToArea = glm::inverse(Object().WorldMatrix());
    // Counts what the siblings have placed by now, so the order in which they wake affects the
    // result.
    for (const MeshRenderer* renderer : Object().Parent()->GetAllInChildren<MeshRenderer>()) {
        // Skips hidden objects, among them the copies for which a sibling of this kind found no
        // place.
        if (renderer->mesh && renderer->Object().ActiveSelf())
            taken.push_back(FootprintOf(*renderer, worldToArea));
    }
    return taken;
}

void Scatter::PlaceAtRandom(SceneObject& copy, int index)
{
    // Each try stays within the stretch of x that belongs to this index; only z ranges over the
    // whole depth.
    const float x = _strewing.X(index);
    copy.SetLocalPosition({x, 0, _strewing.Within(_z)});
    copy.SetLocalEulerAngles({0, _strewing.Within(_turn), 0});
    const float size = _strewing.Within(_size);
    // Height multiplies the size: size 2 and height 1.5 give a scale of 2, 3, 2.
    copy.SetLocalScale(Vec3(1, _strewing.Within(_height), 1) * size);
}
