/*
 * Turns a message about a dropped card into a checked SpawnMessage, or into nothing as soon as one
 * part is unusable.
 */
#include "link/realtime/SpawnMessage.h"

#include <cmath>

#include "battle/WorldPoint.h"
#include "core/database/CommonDB.h"
#include "engine/base/Text.h"
#include "engine/net/JsonRecord.h"

namespace {

constexpr int kLaneCount = 3;
/// Well beyond the battlefield, and small enough for the rules' 32-bit squared distances.
constexpr float kFarthestCoordinate = 4000;

bool IsPlayable(int cardId)
{
    // HasRow comes first, since the row of an unknown id must not be looked up.
    return CommonDB::AllUnits.HasRow(cardId) && cardId != CommonDB::CastleCardUID &&
           CommonDB::AllUnits[cardId].CanBePlayedInAction;
}

} // namespace

std::optional<SpawnMessage> SpawnMessage::Read(const JsonRecord& message, int lastFrame)
{
    // The text holds the lane and then three coordinates, as in "1,120,0,-35".
    const std::vector<std::string> place = Split(message.Text("pos"), ',');
    if (place.size() != 4)
        return std::nullopt;

    // A missing start frame or an unreadable lane becomes -1, which the range checks below refuse.
    SpawnMessage spawn{.cardId = message.Int("uid", -1),
                       .startFrame = message.Int("start_frame", -1),
                       .lane = ParseInt(place[0]).value_or(-1)};
    Vec3 point{0};
    for (int axis = 0; axis < 3; ++axis) {
        const std::optional<float> coordinate = ParseFloat(place[axis + 1]);
        // The comparison is negated so that a NaN, which compares false with everything, is
        // refused too.
        if (!coordinate || !(std::abs(*coordinate) <= kFarthestCoordinate))
            return std::nullopt;
        point[axis] = *coordinate;
    }
    spawn.point = ToIntVec3(point);

    const bool inTime = spawn.startFrame >= 0 && spawn.startFrame <= lastFrame + BattleParams::StartUnitDelay;
    if (!IsPlayable(spawn.cardId) || !inTime || spawn.lane < 0 || spawn.lane >= kLaneCount)
        return std::nullopt;
    return spawn;
}
