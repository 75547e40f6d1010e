/*
 * Turns battlefield data into scene positions and builds a child on them while the layout is
 * bound. Of needs no instance, so other code can ask for the same spots. Lanes and shields belong
 * to the whole field; the other kinds are gathered from the left side and then the right.
 */
#include "stage/world/FieldSpots.h"

#include "battle/Mission.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(FieldSpots);

namespace {

std::vector<IntVec3> SpotsOn(const FieldSide& side, FieldSpots::Kind kind)
{
    switch (kind) {
    case FieldSpots::Kind::Castle:
        return {side.Castle};
    case FieldSpots::Kind::Spawn:
        return {side.SpawnPos};
    case FieldSpots::Kind::Line:
        return {{side.Line, 0, 0}};
    case FieldSpots::Kind::Trap:
        return side.TrapPoses;
    case FieldSpots::Kind::Tower:
        return side.TowerPoses;
    // Lane and Shield are answered in Of and do not get here.
    default:
        return {};
    }
}

} // namespace

std::vector<Vec3> FieldSpots::Of(Kind kind)
{
    const Battlefield& field = Mission::Field();
    std::vector<Vec3> spots;
    if (kind == Kind::Lane) {
        // Lanes differ only in z. At x 0, Bind counts them as left and does not mirror them.
        for (int lane = 0; lane < Battlefield::kLaneCount; ++lane)
            spots.emplace_back(0, 0, field.ExactLaneZ(lane));
    } else if (kind == Kind::Shield) {
        std::ranges::transform(field.Shields, std::back_inserter(spots), ToWorld);
    } else {
        for (const FieldSide* side : {&field.Left, &field.Right})
            std::ranges::transform(SpotsOn(*side, kind), std::back_inserter(spots), ToWorld);
    }
    return spots;
}

void FieldSpots::Bind(Binder& layout)
{
    const auto kind = layout.Required<Kind>("of");
    const auto description = layout.Required<DataNode>("place");
    Half half = Half::Both;
    layout.Field("half", half);

    for (const Vec3 spot : Of(kind)) {
        const bool isRight = spot.x > 0;
        // With half set to Right, a spot at x -300 is skipped and one at 300 is kept. Both matches
        // neither side, so it skips nothing.
        if (half == (isRight ? Half::Left : Half::Right))
            continue;
        SceneObject& object = Scene::Instantiate(description, &Object());
        // The position in the description serves as an offset from the spot.
        object.SetLocalPosition(spot + object.LocalPosition());
        if (isRight)
            object.SetLocalScale(object.LocalScale() * Vec3(-1, 1, 1));
    }
}
