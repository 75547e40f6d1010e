#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/rules/units/GameUnitController.h"
#include "engine/base/DataNode.h"
#include "engine/scene/SceneObject.h"
#include "stage/effects/SPEffects.h"
#include "stage/units/SteppedPoint.h"
#include "stage/units/UnitSkin.h"

class GUIHealthAndRank;
class ParachuteControl;
class Sprite;

/// The seen half of a unit. It follows its controller, shows what happens to it, and never changes it.
/// The object looks along +z; the models on it are turned so that their x does.
class GameUnitViewer : public Component, public UnitListener {
public:
    /// Takes on a controller that has been set up, in a battle or inside the hangar.
    virtual void Initialize(std::shared_ptr<GameUnitController> unit);

    const GameUnitController& Unit() const { return *MyUnitController; }

    Ref<SceneObject> tranMiddle, tranRank;
    Ref<GUIHealthAndRank> MyRank;

protected:
    void Bind(Binder& layout) override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    void OnActivate() override;
    void OnDamage(int damage) override;
    void OnHeal(int health) override;
    void OnBoost() override;
    void OnBoostEnd() override;
    void OnSelfDestruct() override;
    void OnKill() override;

    virtual std::string_view StatIcon() const;
    virtual float RemovalDelay() const { return Unit().DestroyAfterKillDur; }

    const UnitData& Card() const { return *Unit().MyDbUnitData; }
    /// The speed as a share of the top speed.
    float SpeedShare() const;
    float DistanceTo(const GameUnitController& target) const;

    /// The entry of `skins` that the card names.
    const DataNode& SkinDescription() const;
    /// Builds a skin in the unit's colours. Only the one that is worn is ever built.
    template <class Skin>
    Skin& Wear(const DataNode& description)
    {
        return dynamic_cast<Skin&>(BuildSkin(description));
    }

    /// Shows a muzzle effect at the next of the points, which take turns, and returns that point.
    const SceneObject& FireFromNext(const std::vector<Ref<SceneObject>>& muzzles, SPEffects effect,
                                    const GameUnitController& target);
    /// A shot of bullets, one in three of which glances off a vehicle.
    void FireBullets(const std::vector<Ref<SceneObject>>& muzzles, SPEffects effect, const GameUnitController& target);
    /// The blast of a vehicle or a building, and its mark on the ground.
    void BlowUp() const;

    Ref<SceneObject> tranEffecftsParrent;
    /// Carries the skin: down under the parachutes at first, and out of sight at the end.
    Ref<SceneObject> _carrier;

private:
    UnitSkin& BuildSkin(const DataNode& description);
    Vec3 SteppedPosition() const;
    float StartProgress() const;
    bool ShowsTimerOnly() const;

    void Place();
    void Descend();
    void ReleaseParachutes();
    void Vanish();
    void TakeLabel();
    void UpdateLabel();
    void UpdateMiniIcon();
    void GiveBackLabels();

    std::shared_ptr<GameUnitController> MyUnitController;
    std::vector<Ref<ParachuteControl>> Parachutes;
    Ref<SceneObject> EffHealing, EffRepairing, EffDamageBoost;
    Ref<Sprite> _myMiniIcon;
    Vec3 HangarPosCorrection{0};
    std::size_t ShootPosIdx = 0;

    DataNode _skins;
    SteppedPoint _position;
    /// How high the parachutes open.
    float _dropHeight = 0;
    float _killTime = 0;
    /// The heading last placed, and the rotation it gave.
    std::optional<int> _placedHeading;
    Quat _placedRotation = kNoRotation;
};
