#pragma once

#include <vector>

#include "stage/units/GameUnitViewer.h"
#include "stage/units/soldiers/SingleSoldier.h"

class AudioSource;

/// Shows a squad as one or three soldiers, who fall one by one as its health drops.
class SoldierViewer final : public GameUnitViewer {
public:
    void Initialize(std::shared_ptr<GameUnitController> unit) override;

    int SoldierCount() const { return static_cast<int>(soldiers.size()); }

private:
    void Bind(Binder& layout) override;
    void Update() override;
    void LateUpdate() override;

    void OnActivate() override;
    void OnDamage(int damage) override;
    void OnShoot(const GameUnitController& target) override;
    void OnKill() override;

    void Enlist(Vec3 place);
    void KillOneMember();

    std::vector<Ref<SingleSoldier>> soldiers;
    Ref<AudioSource> AudActive, AudEngine;
    Vec3 spineAdjustStand{0}, spineAdjustWalking{0}, _spineAdjust{0};

    /// The muzzle effect of each weapon number.
    std::vector<SPEffects> _weapons;
    /// Where the three stand; the second leads.
    std::array<Vec3, 3> _formation{};
    /// Degrees by which they turn towards the camera, so that their faces show.
    float _turn = 0;
};
