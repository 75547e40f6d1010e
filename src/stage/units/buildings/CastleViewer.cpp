/*
 * Drives a castle's model, lights, fire and level label from the state of its unit. Initialize
 * puts on the skin and colours the lights by team; after that LateUpdate eases the lights and
 * keeps the label at the rank point each frame. Aiming and shooting pass through to the tower
 * model's weapon and muzzles, and damage and death switch on effects that are already part of the
 * template.
 */
#include "stage/units/buildings/CastleViewer.h"

#include "battle/WorldPoint.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/render/PointLight.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "stage/labels/GUICastleLevel.h"
#include "stage/labels/UnitLabels.h"

REGISTER_COMPONENT(CastleViewer);

namespace {

// A share of full health: a castle of 1000 catches fire at 320 left, but not yet at 340.
constexpr float kBurnsBelow = 0.33f;

} // namespace

void CastleViewer::Bind(Binder& layout)
{
    GameUnitViewer::Bind(layout);
    layout.Link("effFire", effFire);
    layout.Link("effExplosion", effExplosion);
    layout.Link("lights", lights);
    layout.Field("MainWeaponEffect", MainWeaponEffect);
    layout.Field("colCastleLightBlue", colCastleLightBlue);
    layout.Field("colCastleLightRed", colCastleLightRed);
    layout.Field("curvLights", curvLights);
    layout.Field("curvLightAdj", curvLightAdj);
}

void CastleViewer::Initialize(std::shared_ptr<GameUnitController> unit)
{
    GameUnitViewer::Initialize(std::move(unit));
    _building = &Wear<SingleTower>(SkinDescription());
    // The opponent's castle is seen from its other side; as a mirror image it keeps its flag at the back.
    const bool isPlayers = Unit().MyTeam == Team::Player;
    // Only the carrier is mirrored, so the viewer's own object keeps its scale.
    if (!isPlayers)
        _carrier->SetLocalScale({-1, 1, 1});
    for (PointLight* light : lights)
        light->color = isPlayers ? colCastleLightBlue : colCastleLightRed;
}

void CastleViewer::LateUpdate()
{
    UpdateLights();
    if (!Unit().InsideHangar)
        UpdateLevelLabel();
}

void CastleViewer::OnDestroy()
{
    GameUnitViewer::OnDestroy();
    // The label is obtained from UnitLabels and may never have been made, so it is destroyed
    // separately and only if it exists.
    if (_myCastleLevel)
        _myCastleLevel->Object().Destroy();
}

void CastleViewer::UpdateLights()
{
    // Eases by a share of the remaining gap: in a frame of 0.02 s the share is 0.04, so from 0
    // towards 1 the first step reaches 0.04.
    _lightIntensity = Lerp(_lightIntensity, lightIntensity, 2 * Time::Delta());
    for (PointLight* light : lights)
        light->intensity = _lightIntensity * curvLightAdj.y * curvLights(Time::Now() * curvLightAdj.x);
}

void CastleViewer::UpdateLevelLabel()
{
    // The label is made on the first frame on which UnitLabels exists, and its text is set just
    // that once. Its place is set anew on every later frame.
    if (!_myCastleLevel && UnitLabels::Me) {
        _myCastleLevel = &UnitLabels::Me->GetNewCastleLevel();
        _myCastleLevel->lblLevel->SetText(Format(GameDic::tr(Dic::level), Unit().Level));
    }
    if (_myCastleLevel)
        _myCastleLevel->SetAnchors(tranRank->Position());
}

void CastleViewer::RotateTurret(const GameUnitController& target)
{
    _building->Weapon.CorrectWeaponRot(ToWorld(target.MidPosition()));
}

void CastleViewer::ShootTurret(const GameUnitController& target)
{
    FireBullets(_building->Muzzles, MainWeaponEffect, target);
}

void CastleViewer::OnDamage(int /*damage*/)
{
    // Checked at each hit; nothing in this class puts the fire out again.
    if (Unit().HealthFraction() < kBurnsBelow)
        effFire->SetActive(true);
    if (UnitLabels::Me)
        UnitLabels::Me->EmitBlood(Unit().MyTeam);
}

void CastleViewer::OnKill()
{
    effExplosion->SetActive(true);
    _building->Ruin();
}
