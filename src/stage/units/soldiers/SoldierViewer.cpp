/*
 * Shows one unit as one or three soldiers and spreads its events among them. Initialize enlists
 * the soldiers, LateUpdate aims them all alike, and each shot is shown by one picked at random.
 * Falling health takes soldiers from the end of the list, and death takes the rest. A fallen
 * soldier is no longer in the list, so he is neither aimed nor picked again.
 */
#include "stage/units/soldiers/SoldierViewer.h"

#include "battle/WorldPoint.h"
#include "core/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "stage/effects/SpecialEffectManager.h"
#include "stage/units/Gunnery.h"

REGISTER_COMPONENT(SoldierViewer);

namespace {

constexpr float kStagger = 5;
// Shares of the card's unscaled health at which the third and the second soldier fall.
constexpr float kThirdFalls = 0.7f, kSecondFalls = 0.35f;

} // namespace

void SoldierViewer::Bind(Binder& layout)
{
    GameUnitViewer::Bind(layout);
    layout.Link("AudActive", AudActive);
    layout.Link("AudEngine", AudEngine);
    layout.Field("spineAdjustStand", spineAdjustStand);
    layout.Field("spineAdjustWalking", spineAdjustWalking);
    layout.Field("weapons", _weapons);
    layout.Field("formation", _formation);
    layout.Field("turn", _turn);
}

void SoldierViewer::Initialize(std::shared_ptr<GameUnitController> unit)
{
    GameUnitViewer::Initialize(std::move(unit));
    // Any count but 1 gives three soldiers, whatever the number is.
    if (Card().Count == 1) {
        Enlist(Vec3(0));
    } else {
        // The outer two are moved up to 5 forward or back, so that squads don't all stand in the
        // same pattern; the leader keeps his place.
        Enlist(_formation[0] + kForward * Random::Range(-kStagger, kStagger));
        Enlist(_formation[1]);
        Enlist(_formation[2] + kForward * Random::Range(-kStagger, kStagger));
    }
    if (Unit().InsideHangar)
        AudActive->Play();
}

void SoldierViewer::Enlist(Vec3 place)
{
    // Each device sees its player's units from their right, and the opponent's from their left.
    const float side = Unit().MyTeam == Team::Player ? 1 : -1;
    // Each call puts on another copy of the skin, which becomes one soldier. His place and his
    // turn are both mirrored for the opponent.
    SingleSoldier& soldier = Wear<SingleSoldier>(SkinDescription());
    soldier.Object().SetLocalPosition(place * Vec3(side, 1, 1));
    soldier.Object().Rotate({0, _turn * side, 0});

    // A weapon number outside the list leaves him without a muzzle effect.
    const bool isArmed = Card().Weapon >= 0 && Card().Weapon < std::ssize(_weapons);
    soldier.Initialize(*this, isArmed ? _weapons[Card().Weapon] : SPEffects::None);
    soldiers.emplace_back(&soldier);
}

void SoldierViewer::Update()
{
    GameUnitViewer::Update();
    // Set every frame, so the steps fall silent as soon as the squad dies or the action stops.
    AudEngine->volume = Game::GameState == GameSTATE::MissionAction && !Unit().IsDead ? SpeedShare() : 0;
}

void SoldierViewer::LateUpdate()
{
    const bool isMoving = Unit().MyMoveState == GameUnitController::MOVE_STATE::Moving;
    // The correction of the spine glides between its two values, which avoids a jerk when the
    // squad halts or sets off.
    _spineAdjust = Lerp(_spineAdjust, isMoving ? spineAdjustWalking : spineAdjustStand, 10 * Time::Delta());

    const GameUnitController* target = Unit().EnemyInSight;
    // The direction runs from the middle of the unit to that of its target, so all soldiers aim in
    // parallel. Without a target they look straight ahead.
    const Vec3 aim = target ? ToWorld(target->MidPosition() - Unit().MidPosition()) : Object().Forward();
    for (SingleSoldier* soldier : soldiers)
        soldier->Aim(aim, _spineAdjust);
}

void SoldierViewer::OnActivate()
{
    GameUnitViewer::OnActivate();
    AudActive->Play();
}

void SoldierViewer::OnDamage(int /*damage*/)
{
    // Blood appears only at some of the hits, on a random soldier.
    if (!soldiers.empty() && Random::Range(0, 5) == 0) {
        const SceneObject& middle = *Random::Pick(soldiers)->MainSpine;
        SpecialEffectManager::ShowEffect(SPEffects::Blood, middle.Position(), MuzzleRotation(middle));
    }
    const auto isDownTo = [this](float share) {
        return static_cast<float>(Unit().Health) <= share * static_cast<float>(Card().Health);
    };
    // With a card health of 1000 the third falls at 700 and the second at 350. The checks follow
    // one another, so a single hit from 800 to 300 fells both. A lone soldier passes neither and
    // falls only in OnKill.
    if (soldiers.size() == 3 && isDownTo(kThirdFalls))
        KillOneMember();
    if (soldiers.size() == 2 && isDownTo(kSecondFalls))
        KillOneMember();
}

void SoldierViewer::OnKill()
{
    GameUnitViewer::OnKill();
    while (!soldiers.empty())
        KillOneMember();
}

void SoldierViewer::KillOneMember()
{
    // The last enlisted falls first, so the leader outlives the third but not the first. The
    // squad's parent becomes his ground, since the squad's own object may go before he does.
    soldiers.back()->Kill(Object().Parent());
    soldiers.pop_back();
}

void SoldierViewer::OnShoot(const GameUnitController& target)
{
    // Random::Pick needs someone to pick from.
    if (soldiers.empty())
        return;
    Random::Pick(soldiers)->ShootEffect();
    if (Card().WeaponType == WeaponType::Rifle) {
        // The ricochet is reckoned from the unit's own firing point and not from the muzzle of the
        // soldier picked above, so it doesn't depend on who fired.
        const Vec3 weaponPoint = ToWorld(Unit().RocketPosition());
        MaybeShowRicochet(weaponPoint, LookRotation(ToWorld(target.MidPosition()) - weaponPoint), target);
    }
}
