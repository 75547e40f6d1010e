#pragma once

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Material;

/// The arena of a battle scene, which turns its dressing and its lights towards whichever side this device plays.
class MissionAssets final : public Component {
public:
    /// Null while no battle scene is loaded.
    static inline Ref<MissionAssets> Me;

    void ResetFromDB();

    float fogStart = 200, fogEnd = 800;
    /// The model that the lane shields take in this arena.
    std::string shieldModel;
    Color dustColour;
    /// Holds the units, projectiles and crates, so that they end with the scene.
    Ref<SceneObject> Actors;

private:
    void Bind(Binder& layout) override;
    void Awake() override { Me = this; }
    void Update() override;

    Ref<SceneObject> Lights, WorldLTR, WorldRTL;
    std::shared_ptr<Material> matTransparentGround;
    float GroundPos = 0;
};
