/*
 * Turns an entry of picture settings into a view plan. The constructor layers an entry over the
 * one it is like; Plan then builds the posed mesh, lights it, and lets ViewOf aim the camera.
 * Distances, clip planes, shadow range and ground are all sized from the radius of the mesh's
 * bounds, so the same settings suit small and large models. The model is read afresh for each
 * plan, which leaves the settings themselves untouched.
 */
#include "engine/render/model/PictureFraming.h"

#include <cmath>

#include "engine/render/model/MeshBuilder.h"
#include "engine/render/model/ModelReader.h"
#include "engine/storage/DataFiles.h"

namespace {

// In radii of the model.
constexpr float kCameraDistance = 5;
constexpr float kShadowReach = 2;

/// The rotation of something that looks at a model from above its near side, and round towards its nose.
Quat Orbit(float yaw, float pitch)
{
    return Euler({pitch, -yaw, 0});
}

float RadiusOf(const Mesh& mesh)
{
    return glm::length(mesh.bounds.Size()) / 2;
}

std::shared_ptr<const Mesh> GroundUnder(const Mesh& mesh)
{
    // Dropping y puts the ground at height 0, wherever the model's own middle lies.
    const Vec3 middle = mesh.bounds.Center() * Vec3(1, 0, 1);
    const Vec3 x = kRight * RadiusOf(mesh) * kShadowReach;
    const Vec3 z = kForward * RadiusOf(mesh) * kShadowReach;
    MeshBuilder ground;
    ground.AddFace({middle - x - z, middle - x + z, middle + x + z, middle + x - z}, Color::White());
    return ground.Build();
}

} // namespace

PictureFraming::PictureFraming(const DataNode& entry)
{
    // This assignment replaces the whole object, so it has to come before the entry's own settings
    // are read, wherever `like` stands in the map.
    if (entry["like"])
        *this = PictureFraming(DataFiles::Named("pictures", entry["like"]));
    for (const auto& [key, value] : entry.Entries()) {
        if (key == "parts")
            _model = entry;
        else if (key == "model")
            _model = ModelReader::FileOf(value);
        else if (key != "like")
            ReadSetting(key, value);
    }
}

void PictureFraming::ReadSetting(const std::string& key, const DataNode& value)
{
    const auto take = [&](std::string_view name, auto& field) {
        if (key == name)
            Read(value, field);
        return key == name;
    };
    if (!(take("swap", _swap) || take("pose", _pose) || take("hide", _hide) || take("team", _team) ||
          take("tint", _tint) || take("size", _size) || take("fit", _fit) || take("offset", _offset) ||
          take("yaw", _yaw) || take("pitch", _pitch) || take("fieldOfView", _fieldOfView) || take("sunYaw", _sunYaw) ||
          take("sunPitch", _sunPitch) || take("sunStrength", _sunStrength) || take("shadow", _groundShadow)))
        value.Fail("a picture has no '" + key + "'");
}

void PictureFraming::Plan(ViewPlan& plan, glm::ivec2 pixels) const
{
    const std::shared_ptr<const Mesh> mesh = PosedMesh();
    // The sun's yaw is added to the camera's: 45 and -30 put it at 15 degrees.
    const Sunlight sun{.direction = Orbit(_yaw + _sunYaw, _sunPitch) * -kForward,
                       .strength = _sunStrength,
                       .shadowRadius = RadiusOf(*mesh),
                       .shadowCenter = mesh->bounds.Center()};
    plan.Begin(ViewOf(*mesh, pixels), sun, {}, {});
    plan.AddMesh(mesh, Mat4(1), {.tint = _tint});
    if (_groundShadow)
        plan.AddMesh(GroundUnder(*mesh), Mat4(1), {.shadowOnly = true});
    plan.Finish();
}

std::shared_ptr<const Mesh> PictureFraming::PosedMesh() const
{
    ModelGroup root = ModelReader::Read(_model, ModelPalette(_team).Swapped(_swap));
    // Multiplying on the right turns a group about its own axes, on top of the rotation that the
    // model gives it.
    for (const DataNode::Entry& turn : _pose.Entries())
        root.ForEachNamed(turn.key, [&](ModelGroup& group) { group.rotation *= Euler(turn.value.As<Vec3>()); });
    for (const std::string& name : _hide)
        root.ForEachNamed(name, [](ModelGroup& group) { group = {}; });
    root.MergeAllBut([](const ModelGroup&) { return false; });
    if (root.solids.empty())
        _model.Fail("there is nothing here to take a picture of");
    return root.BuildMesh();
}

Viewpoint PictureFraming::ViewOf(const Mesh& mesh, glm::ivec2 pixels) const
{
    // Vertices lie within one radius of the centre, so 4 to 6 radii from the camera; the clip
    // planes at 1.25 and 10 leave room.
    const float distance = RadiusOf(mesh) * kCameraDistance;
    Viewpoint view{.rotation = Orbit(_yaw, _pitch),
                   .fieldOfView = _fieldOfView,
                   .nearClip = distance / 4,
                   .farClip = distance * 2,
                   .pixels = pixels};
    view.position = mesh.bounds.Center() - view.Forward() * distance;

    Bounds outline;
    const Projection projection(view);
    for (const MeshVertex& vertex : mesh.vertices)
        outline.Add(projection.Project(vertex.position));
    // The tighter direction decides: an outline of 0.48 by 0.2 in a fit of 0.96 by 0.8 has room
    // for 2 and 4, so the zoom is 2.
    const Vec2 room = _fit / Vec2(outline.Size());
    const float zoom = std::min(room.x, room.y);
    // Size in the picture goes with the tangent of half the angle, so that is what the zoom
    // divides: 24 degrees at zoom 2 become about 12.1.
    view.fieldOfView = 2 * glm::degrees(std::atan(std::tan(glm::radians(_fieldOfView) / 2) / zoom));
    view.lensShift = ((0.5f - Vec2(outline.Center())) * zoom + _offset) * 2.0f;
    return view;
}
