#include "stage/effects/ParachuteControl.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(ParachuteControl);

namespace {

constexpr float kLifeTime = 5;
// Each is for one second.
constexpr float kSink = 25, kFold = 0.4f, kTurn = 10;
/// Folded any further, the canopy would turn inside out.
constexpr float kFlattest = 0.01f;

} // namespace

void ParachuteControl::Start()
{
    Object().SetParentInPlace(nullptr);
    Object().Destroy(kLifeTime);
}

void ParachuteControl::Update()
{
    const float seconds = Time::Delta();
    Vec3 scale = Object().LocalScale();
    scale.z = std::max(scale.z - kFold * seconds, kFlattest);
    Object().SetLocalScale(scale);
    Object().SetPosition(Object().Position() - kUp * kSink * seconds);
    Object().Rotate({kTurn * seconds, 0, 0});
}
