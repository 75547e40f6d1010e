/*
 * Each sprite's curve sets its opacity and its scale alike, while all of them turn at one steady
 * rate.
 */
#include "gui/motion/GUIGoldShine.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"

REGISTER_COMPONENT(GUIGoldShine);

namespace {

constexpr float kDegreesPerSecond = 90;

} // namespace

void GUIGoldShine::Bind(Binder& layout)
{
    layout.Link("GoldShines", GoldShines);
    layout.Field("ShineCurves", ShineCurves);
    // Update walks both lists with one index, so too few curves would be read past their end.
    if (ShineCurves.size() != GoldShines.size())
        layout.Fail("each of the GoldShines needs one of the ShineCurves");
}

void GUIGoldShine::Update()
{
    for (std::size_t i = 0; i < GoldShines.size(); ++i) {
        const float strength = ShineCurves[i](Time::Now());
        GoldShines[i]->SetAlpha(strength);
        GoldShines[i]->Object().SetLocalScale(strength);
        // Multiplying by the frame time makes the speed independent of the frame rate: 0.02 s
        // turns a sprite by 1.8 degrees.
        GoldShines[i]->Object().Rotate({0, 0, Time::Delta() * kDegreesPerSecond});
    }
}
