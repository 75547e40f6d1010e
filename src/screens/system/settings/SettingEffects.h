#pragma once

#include "engine/scene/Component.h"

/// Makes the game follow the controls of the settings pop-up.
class SettingEffects final : public Component {
private:
    void Bind(Binder& layout) override;
    void Start() override;
    void Update() override;

    Ref<SceneObject> FrameRate;
    float _fullInterfaceVolume = 1;
};
