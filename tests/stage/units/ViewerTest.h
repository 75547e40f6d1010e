/*
 * Joins the battle rules to their viewers without a mission manager. The fixture is itself the
 * rules' listener: it makes a viewer for each unit and missile announced to it, while a small
 * component steps the battle at the engine's fixed rate. Tests schedule units with Drop, let
 * frames pass, and look up the result with ViewerOf.
 */
#pragma once

#include <map>

#include "battle/Mission.h"
#include "core/Game.h"
#include "engine/scene/Time.h"
#include "stage/effects/SpecialEffectManager.h"
#include "stage/units/MissileViewer.h"
#include "stage/units/UnitViewerFactory.h"
#include "support/CoreFixture.h"

/// A running battle whose units have viewers, under a camera and a display, with nothing else of the stage.
class ViewerTest : public CoreFixture, private BattleListener {
protected:
    ViewerTest()
    {
        // One fixed update runs one step of the rules, so both clocks must have the same length of
        // step.
        Time::SetFixedStep(1.0f / CommonDB::FramePerSec);
        Build("{at: [0, 430, -628], rotate: [35, 0, 0], Camera: {}}");
        Build("{Canvas: {}, children: [{include: battle/unit-labels, UnitLabels: {miniMap: Map}}, {name: Map}]}");
        Build("{include: effects/samples}");
        _effects = SpecialEffectManager::Shown.connect(
            [this](SPEffects kind, Vec3) { bigExplosions += kind == SPEffects::BigExplosion; });
        Scene::Create("Clock").Add<Stepper>();
        StartBattle(true);
    }
    ~ViewerTest() override
    {
        // The signal is static and its slot holds this fixture, so it must not outlive it.
        _effects.disconnect();
        Mission::ResetState();
    }

    void StartBattle(bool withViewers)
    {
        if (field)
            field->Destroy();
        field = &Scene::Create("Field");
        // The field and the listener are set before Reset, because a unit announced from then on
        // gets its viewer under the field.
        Mission::Rules.SetListener(withViewers ? static_cast<BattleListener*>(this) : nullptr);
        BattleSetup setup;
        setup.IamHost = true;
        setup.PlayerLevels.fill(1);
        setup.OpponentLevels.fill(1);
        Mission::Rules.Reset(Mission::Field(), setup);
        Game::GameState = GameSTATE::MissionAction;
    }

    /// Lane units enter at their spawn point, wherever they are dropped.
    static GameUnitController& Drop(int cardUid, Team team = Team::Player, IntVec3 point = {}, int delay = 1)
    {
        const int lane = Mission::Field().WayLineAt(static_cast<float>(point.z));
        return *Mission::Rules.SpawnMovingUnit(cardUid, Mission::TotFrames + delay, team, lane, point);
    }

    /// Null once the viewer is gone.
    template <class Viewer = GameUnitViewer>
    Viewer* ViewerOf(const GameUnitController& unit)
    {
        // An unknown unit gets an empty entry here and so yields null, as does a viewer of another
        // type.
        return dynamic_cast<Viewer*>(_viewers[&unit].Get());
    }

    Ref<SceneObject> field;
    int bigExplosions = 0;

private:
    class Stepper final : public Component {
        void FixedUpdate() override { Mission::StepBattle(); }
    };

    void OnUnitCreated(const std::shared_ptr<GameUnitController>& unit) override
    {
        _viewers[unit.get()] = &CreateUnitViewer(unit, field);
    }
    void OnMissileLaunched(const Missile& missile) override { MissileViewer::Launch(missile, field); }

    // Entries stay after a unit's death; the Ref goes null by itself, and a new unit at the same
    // address overwrites it.
    std::map<const GameUnitController*, Ref<GameUnitViewer>> _viewers;
    sigc::connection _effects;
};
