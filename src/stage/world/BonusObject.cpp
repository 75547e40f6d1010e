/*
 * Shows one crate of the rules, known by its id. Initialize places it and picks its look; Update
 * then follows the crate down and destroys the object once the rules no longer hold it.
 * ShowGathered also ends it, but leaves the gather effect playing.
 */
#include "stage/world/BonusObject.h"

#include "battle/Mission.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "stage/effects/ParachuteControl.h"

REGISTER_COMPONENT(BonusObject);

namespace {

constexpr float kSinkPerSecond = 30;

} // namespace

void BonusObject::Bind(Binder& layout)
{
    layout.Link("Parachute", Parachute);
    layout.Link("EffGather", EffGather);
    layout.Link("EffHighlight", EffHighlight);
    layout.Link("objCrate", objCrate);
    layout.Link("objGrass", objGrass);
}

void BonusObject::Initialize(const BonusCrate& crate)
{
    _crateId = crate.Id;
    Object().SetLocalPosition(ToWorld(crate.Position()));
    const bool isNewYear = CommonDB::Consts::SpecialEvent == "Noruz";
    objGrass->SetActive(isNewYear);
    objCrate->SetActive(!isNewYear);
    EffGather->SetActive(false);
    EffHighlight->SetActive(false);
}

void BonusObject::ShowGathered()
{
    // Moved out to the parent first, or the effect would be destroyed along with this object.
    EffGather->SetParentInPlace(Object().Parent());
    EffGather->SetActive(true);
    Object().Destroy();
}

void BonusObject::Update()
{
    const BonusCrate* crate = Mission::Rules.Crates().Find(_crateId);
    if (!crate) {
        Object().Destroy();
        return;
    }
    // It sinks as fast as the rules' crate, but smoothly.
    const Vec3 truePosition = ToWorld(crate->Position100) * 0.01f;
    // Only the height is smoothed, by at most 0.6 in a frame of 0.02 s; x and z are taken over at
    // once.
    const float height = MoveTowards(Object().LocalPosition().y, truePosition.y, kSinkPerSecond * Time::Delta());
    Object().SetLocalPosition({truePosition.x, height, truePosition.z});

    // Enabling the parachute's component also marks the landing as handled, so the glow is started
    // once.
    if (height <= 0 && Parachute && !Parachute->Enabled()) {
        Parachute->SetEnabled(true);
        EffHighlight->SetActive(true);
    }
}
