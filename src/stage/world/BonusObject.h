#pragma once

#include "battle/rules/BonusCrate.h"
#include "engine/scene/Component.h"

class ParachuteControl;

/// A bonus crate as it is seen: it sinks under its parachute, glows on the ground, and goes when the rules let it go.
class BonusObject final : public Component {
public:
    void Initialize(const BonusCrate& crate);
    void ShowGathered();
    int CrateId() const { return _crateId; }

private:
    void Bind(Binder& layout) override;
    void Update() override;

    Ref<ParachuteControl> Parachute;
    Ref<SceneObject> EffGather, EffHighlight, objCrate, objGrass;
    int _crateId = 0;
};
