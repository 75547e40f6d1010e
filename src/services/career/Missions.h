#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "services/career/MissionScript.h"

/// Runs the script of a campaign mission or of the tutorial battle, in game time and one at a time.
class Missions final : public Component {
public:
    static constexpr int kTutorial = -1;

    static void StartCareer(int missionNo);
    /// Stops the script and closes its message, so that neither outlives the battle.
    static void StopCareer();
    /// Battles show no objective.
    static void SetObjectiveText(std::string_view /*text*/) {}

private:
    void Bind(Binder& layout) override;

    Routine CareerGeneric(int missionNo);
    Routine Perform(ScriptCommand command);
    /// A restarted script passes silently through what the player has already seen.
    bool BeforeCheckpoint() const;

    static inline Ref<Missions> _me;

    /// The scripts' paths under data/, by mission number.
    std::vector<std::string> careerMissionsData;
    int _initCheckPoint = 0;
};
