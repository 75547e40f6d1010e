#pragma once

#include <array>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/rules/field/UnitModel.h"
#include "battle/rules/math/IntVec3.h"
#include "core/database/UnitData.h"

/// The places that belong to one side of the field.
struct FieldSide {
    IntVec3 Castle;
    IntVec3 SpawnPos, HeliSpawnPos;
    int Line = 0; ///< x of the line behind which the side's units are at peace
    std::vector<IntVec3> TrapPoses, TowerPoses, BonusPoses;
};

/// The field's geometry and the model values that the rules read, as written in data/battlefield.txt.
class Battlefield {
public:
    static constexpr std::string_view kFileName = "battlefield.txt";
    static constexpr int kLaneCount = 3;

    /// Throws std::runtime_error, naming the line, when the text is malformed or incomplete.
    static Battlefield Parse(std::string_view text);

    /// The lane's depth as the rules see it.
    int LaneZ(int wayLine) const { return _laneZ[static_cast<std::size_t>(wayLine)]; }
    float ExactLaneZ(int wayLine) const;
    /// The lane whose band holds a depth.
    int WayLineAt(float z) const;

    const UnitModel& ModelOf(const UnitData& card) const;

    FieldSide Left, Right;
    std::vector<IntVec3> Shields;
    int GroundPosY = 0;       ///< a helicopter's flying height
    int StartUnitHeight = 50; ///< and its height at the drop

private:
    class Line;

    void Read(Line& line);
    void ReadModel(Line& line);

    std::array<int, kLaneCount> _laneZ100{}, _laneZ{};
    std::map<std::pair<UnitType, int>, UnitModel> _models; ///< by type and skin
    UnitModel _castleModel, _plainModel;
};
