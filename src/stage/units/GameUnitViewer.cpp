/*
 * Draws a unit by following its controller. Initialize registers the viewer as the controller's
 * listener, FixedUpdate samples the position in every fixed step, and Update glides between the
 * samples and refreshes the drop, the label and the mini-map icon. Events of the controller arrive
 * through the On methods. A kill gives the label and the icon back at once, after which Update
 * merely shrinks the carrier until the object is destroyed. Castles and units inside the hangar
 * skip the work of each frame.
 */
#include "stage/units/GameUnitViewer.h"

#include <cmath>

#include "battle/Mission.h"
#include "core/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/ProgressBar.h"
#include "stage/effects/ParachuteControl.h"
#include "stage/effects/SpecialEffectManager.h"
#include "stage/labels/GUIHealthAndRank.h"
#include "stage/labels/UnitLabels.h"
#include "stage/units/Gunnery.h"

namespace {

constexpr float kMiniMapReach = 325, kMiniMapY = 35;
constexpr Color kPlayerIcon{0, 0, 1}, kOpponentIcon{1, 0, 0};
constexpr float kVanishSeconds = 0.4f;
constexpr float kLateSinkPerSecond = 50;

} // namespace

void GameUnitViewer::Bind(Binder& layout)
{
    layout.Link("carrier", _carrier);
    layout.Link("tranMiddle", tranMiddle);
    layout.Link("tranRank", tranRank);
    layout.Link("tranEffecftsParrent", tranEffecftsParrent);
    layout.LinkIfPresent("EffHealing", EffHealing);
    layout.LinkIfPresent("EffRepairing", EffRepairing);
    layout.LinkIfPresent("EffDamageBoost", EffDamageBoost);
    layout.Field("HangarPosCorrection", HangarPosCorrection);
    layout.Field("dropHeight", _dropHeight);
    layout.Field("skins", _skins);
    for (ParachuteControl* parachute : Object().GetAllInChildren<ParachuteControl>())
        Parachutes.emplace_back(parachute);
}

void GameUnitViewer::Initialize(std::shared_ptr<GameUnitController> unit)
{
    MyUnitController = std::move(unit);
    MyUnitController->SetViewer(this);
    // The difference of the two points is the middle's offset from the unit's own origin, which is
    // what a local position needs.
    tranMiddle->SetLocalPosition(ToWorld(Unit().MidPosition() - Unit().Position()));

    // Units in the hangar and units that were brought do not drop. Their drop height of 0 makes
    // Descend return at once, so it leaves the carrier where the layout put it.
    const bool isDropped = !Unit().InsideHangar && !Unit().WasBrought;
    if (!isDropped)
        _dropHeight = 0;
    for (ParachuteControl* parachute : Parachutes) {
        SetActive(parachute, isDropped);
        parachute->Object().GetInChildren<UnitSkin>()->SetTeam(Unit().MyTeam);
    }

    if (Unit().InsideHangar) {
        Object().SetLocalPosition(Object().LocalPosition() + HangarPosCorrection);
        return;
    }
    // Both ends of the glide start at the same point; otherwise the unit would slide in from the
    // origin. Place and Descend then put it right before its first Update.
    _position.JumpTo(SteppedPosition());
    Place();
    Descend();
}

void GameUnitViewer::OnDestroy()
{
    // The controller is shared and may outlive this object, so it must not keep a pointer to it.
    if (MyUnitController)
        MyUnitController->SetViewer(nullptr);
    GiveBackLabels();
}

void GameUnitViewer::FixedUpdate()
{
    _position.StepTo(SteppedPosition());
}

void GameUnitViewer::Update()
{
    if (Unit().InsideHangar || Unit().IsCastle)
        return;
    // A dead unit must not reach UpdateLabel, which would take a new label from the pool after
    // OnKill gave the old one back.
    if (Unit().IsDead) {
        Vanish();
        return;
    }
    Place();
    if (!Unit().IsActive)
        Descend();
    UpdateLabel();
    UpdateMiniIcon();
}

void GameUnitViewer::OnActivate()
{
    // Update calls Descend only while the unit is inactive, so the height is brought up to date
    // here one last time. At the start frame itself the progress is 1 and the height 0.
    Descend();
    if (MyRank)
        SetActive(MyRank->IconTimerSlice, false);
    ReleaseParachutes();
}

void GameUnitViewer::OnDamage(int damage)
{
    // The number starts from the label's own place on the display, so a unit without a label shows
    // none.
    if (MyRank)
        UnitLabels::Me->ShowHealthReduce(damage, MyRank->Object().LocalPosition());
}

void GameUnitViewer::OnHeal(int /*health*/)
{
    SetActive(EffHealing, !Unit().IsDead);
    SetActive(EffRepairing, !Unit().IsDead);
}

void GameUnitViewer::OnBoost()
{
    SetActive(EffDamageBoost, true);
}

void GameUnitViewer::OnBoostEnd()
{
    SetActive(EffDamageBoost, false);
}

void GameUnitViewer::OnSelfDestruct()
{
    SpecialEffectManager::ShowEffect(SPEffects::BigExplosion, Object().Position());
}

void GameUnitViewer::OnKill()
{
    GiveBackLabels();
    tranEffecftsParrent->SetActive(false);
    ReleaseParachutes();
    // Vanish counts from this moment with the same delay that Destroy gets, so the shrinking ends
    // as the object goes.
    _killTime = Time::Now();
    Object().Destroy(RemovalDelay());
}

std::string_view GameUnitViewer::StatIcon() const
{
    return Unit().InPeace ? "icon Flag White" : "No Stat";
}

float GameUnitViewer::SpeedShare() const
{
    // A top speed of 0 gives a share of 0 rather than a division by zero.
    return Unit().MaxSpeed10 > 0 ? static_cast<float>(Unit().Speed10) / static_cast<float>(Unit().MaxSpeed10) : 0;
}

float GameUnitViewer::DistanceTo(const GameUnitController& target) const
{
    // Only the distance along x counts; height and depth are left out.
    return std::abs(Object().Position().x - ToWorld(target.Position()).x);
}

const DataNode& GameUnitViewer::SkinDescription() const
{
    // A newer database may name a skin that this build lacks.
    const std::span<const DataNode> skins = _skins.Items();
    // A number outside the list falls back to the first skin, so the list must hold at least one.
    return Card().SkinNo >= 0 && Card().SkinNo < std::ssize(skins) ? skins[Card().SkinNo] : skins.front();
}

UnitSkin& GameUnitViewer::BuildSkin(const DataNode& description)
{
    UnitSkin& skin = *Scene::Instantiate(description, _carrier).Get<UnitSkin>();
    skin.SetTeam(Unit().MyTeam);
    tranRank->SetLocalPosition({0, skin.rankHeight, 0});
    if (Unit().InsideHangar) {
        for (AudioSource* audio : Object().GetAllInChildren<AudioSource>())
            audio->spatialBlend = 0;
    }
    return skin;
}

const SceneObject& GameUnitViewer::FireFromNext(const std::vector<Ref<SceneObject>>& muzzles, SPEffects effect,
                                                const GameUnitController& target)
{
    // The counter is raised before it is used, so three muzzles fire in the order 1, 2, 0. Without
    // muzzles the shot leaves from the unit's middle, and the remainder of a division by zero is
    // never taken.
    const SceneObject& muzzle = muzzles.empty() ? *tranMiddle : *muzzles[++ShootPosIdx % muzzles.size()];
    ShowMuzzleEffect(effect, muzzle, DistanceTo(target));
    return muzzle;
}

void GameUnitViewer::FireBullets(const std::vector<Ref<SceneObject>>& muzzles, SPEffects effect,
                                 const GameUnitController& target)
{
    const SceneObject& muzzle = FireFromNext(muzzles, effect, target);
    MaybeShowRicochet(muzzle.Position(), MuzzleRotation(muzzle), target);
}

void GameUnitViewer::BlowUp() const
{
    SpecialEffectManager::ShowEffect(SPEffects::BigExplosion, tranMiddle->Position(), tranMiddle->Rotation());
    SpecialEffectManager::ShowEffect(SPEffects::GroundBlast, Object().Position(), Object().Rotation());
}

Vec3 GameUnitViewer::SteppedPosition() const
{
    // Position10 counts tenths, so 1234 becomes 123.4. Scaling after the conversion keeps the
    // fraction.
    return ToWorld(Unit().Position10()) * 0.1f;
}

float GameUnitViewer::StartProgress() const
{
    const int stepsLeft = Unit().StartFrame - Mission::TotFrames;
    // With a delay of 50 steps and 20 of them left, the progress is 1 - 20 / 50 = 0.6. It passes 1
    // after the start frame. The lower bound of 1 keeps a delay of 0 from dividing by zero.
    return 1 - static_cast<float>(stepsLeft) / static_cast<float>(std::max(BattleParams::StartUnitDelay, 1));
}

bool GameUnitViewer::ShowsTimerOnly() const
{
    return Unit().Type() == UnitType::Bomb || Unit().MaxHealth == 0;
}

void GameUnitViewer::Place()
{
    Object().SetLocalPosition(_position.Now());
    // A unit mostly keeps its heading, and turning it costs sines and cosines.
    if (Unit().Rotation10 != _placedHeading || Object().LocalRotation() != _placedRotation) {
        // The heading is in tenths of a degree: 300 gives 30 + 90 = 120. The quarter turn makes
        // the object, which looks along +z, face +x at heading 0.
        Object().SetLocalEulerAngles({0, static_cast<float>(Unit().Rotation10) * 0.1f + 90, 0});
        _placedHeading = Unit().Rotation10;
        // Read back from the object, so that the test above also notices a rotation set by other
        // code and puts it right in the next frame.
        _placedRotation = Object().LocalRotation();
    }
}

void GameUnitViewer::Descend()
{
    if (_dropHeight == 0)
        return;
    // Halfway through the delay, a drop from 200 hangs at 100.
    float height = Lerp(_dropHeight, 0.0f, StartProgress());
    // The steps stop with the battle, which would leave a late drop hanging in the air.
    if (Game::GameState == GameSTATE::MissionEnding)
        height = MoveTowards(_carrier->LocalPosition().y, 0, kLateSinkPerSecond * Time::Delta());
    _carrier->SetLocalPosition(kUp * height);
    if (height == 0)
        ReleaseParachutes();
}

void GameUnitViewer::ReleaseParachutes()
{
    // The list is emptied before the loop, so the calls from Descend, OnActivate and OnKill can
    // follow one another and each parachute is released once.
    for (ParachuteControl* parachute : std::exchange(Parachutes, {}))
        parachute->SetEnabled(true);
}

void GameUnitViewer::Vanish()
{
    // With 0.1 seconds left the share is 0.1 / 0.4 = 0.25, and the scale 0.05 + 0.95 * 0.25, about
    // 0.29.
    const float secondsLeft = _killTime + RemovalDelay() - Time::Now();
    if (secondsLeft < kVanishSeconds)
        _carrier->SetLocalScale(Lerp(0.05f, 1.0f, secondsLeft / kVanishSeconds));
}

void GameUnitViewer::TakeLabel()
{
    // When the display or a free label is lacking, MyRank stays null and UpdateLabel tries again
    // in the next frame.
    MyRank = UnitLabels::Me ? UnitLabels::Me->GetNewRank() : nullptr;
    if (!MyRank)
        return;
    MyRank->Initialize(ShowsTimerOnly(), Unit().Level, Unit().MyTeam, *tranRank);
    SetActive(MyRank->IconTimerSlice, !Unit().IsActive);
}

void GameUnitViewer::UpdateLabel()
{
    if (!MyRank)
        TakeLabel();
    GUIHealthAndRank* label = MyRank;
    if (!label)
        return;
    if (!Unit().IsActive)
        label->IconTimerSlice->SetFillAmount(StartProgress());
    if (ShowsTimerOnly())
        return;
    label->SetStat(StatIcon());
    // The bar closes a part of the gap in each frame, about 8 percent at 60 frames per second, so
    // a hit drains it smoothly.
    label->prgHealth->SetValue(Lerp(label->prgHealth->Value(), Unit().HealthFraction(), 5 * Time::Delta()));
}

void GameUnitViewer::UpdateMiniIcon()
{
    if (!_myMiniIcon && UnitLabels::Me && Unit().Type() != UnitType::Bomb) {
        _myMiniIcon = UnitLabels::Me->GetNewMiniIcon();
        SetActive(_myMiniIcon, true);
    }
    Sprite* icon = _myMiniIcon;
    if (!icon)
        return;
    const float ownEnd = ToWorld(Mission::Rules.SideOf(Team::Player).SpawnPos).x;
    // The player's spawn point lands at -325 and x = 0 in the centre, so a unit halfway between
    // them is drawn at -162.5. The spawn point must therefore not lie at x = 0.
    icon->Object().SetLocalPosition({Object().Position().x * -kMiniMapReach / ownEnd, kMiniMapY, 0});
    const Color teamColor = Unit().MyTeam == Team::Player ? kPlayerIcon : kOpponentIcon;
    icon->SetColor(Unit().IsActive ? teamColor : Color::White());
}

void GameUnitViewer::GiveBackLabels()
{
    // OnKill and OnDestroy both come here. Clearing the pointer keeps the second call from
    // releasing a label that another unit may have taken meanwhile.
    if (GUIHealthAndRank* label = std::exchange(MyRank, nullptr))
        label->Release();
    SetActive(std::exchange(_myMiniIcon, nullptr), false);
}
