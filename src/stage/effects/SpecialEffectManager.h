#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "stage/effects/SPEffects.h"

/// Turns a kind of effect into a clone of its sample. A clone ends itself.
class SpecialEffectManager final : public Component {
public:
    static inline Ref<SpecialEffectManager> Me;
    /// Raised for every effect that is shown, with its position.
    static inline Signal<SPEffects, Vec3> Shown;

    /// The effect looks along the rotation's +z. Only a muzzle's tracer needs the distance.
    static void ShowEffect(SPEffects kind, Vec3 position, Quat rotation = kNoRotation, float distance = 0);
    static SceneObject& ShowEffectInit(const SceneObject& sample, Vec3 position, Quat rotation,
                                       std::span<const std::string> sounds = {});
    static bool ShakesCamera(SPEffects kind);

private:
    void Bind(Binder& layout) override;
    void Awake() override { Me = this; }

    std::map<SPEffects, Ref<SceneObject>> _samples;
};
