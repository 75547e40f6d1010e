/*
 * Turns the text of a field description into lane depths, positions and unit models, and answers
 * lookups on them. Parse walks the lines, Read uses the first word of a line to choose where its
 * values go, and ReadModel takes the longest kind of line. The text describes the left side alone,
 * so the right side is made by mirroring it about x = 0 after the last line has been read. A
 * missing value, a surplus value or an unknown word ends the parse with an exception that carries
 * the line number.
 */
#include "battle/rules/field/Battlefield.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/database/CommonDB.h"
#include "engine/base/EnumNames.h"

namespace {

constexpr float kLaneHalfWidth = 31.67f;
// A model line with this skin number serves the skins of its type that have no line of their own.
constexpr int kAnySkin = -1;

IntVec3 Mirrored(IntVec3 point)
{
    return {-point.x, point.y, point.z};
}

FieldSide Mirrored(FieldSide side)
{
    side.Line = -side.Line;
    // The lists hold pointers so that the loops change the members of the by-value copy; the
    // caller's side stays as it was.
    for (IntVec3* point : {&side.Castle, &side.SpawnPos, &side.HeliSpawnPos})
        *point = Mirrored(*point);
    for (auto* points : {&side.TrapPoses, &side.TowerPoses, &side.BonusPoses})
        for (IntVec3& point : *points)
            point = Mirrored(point);
    return side;
}

} // namespace

/// The words of one line, without its comment.
class Battlefield::Line {
public:
    Line(const std::string& text, int number) : _words(text.substr(0, text.find('#'))), _number(number) {}

    // Blanks are skipped first, so an empty or comment-only line counts as ended, and so does one
    // whose last value was just read.
    bool AtEnd() { return (_words >> std::ws).eof(); }

    template <class Value = int>
    Value Next()
    {
        Value value{};
        if (!(_words >> value))
            Fail("a value is missing or is not a whole number");
        return value;
    }

    // Braces evaluate their items from left to right, so the values are read as x, y, z. Function
    // call arguments would give no such order.
    IntVec3 NextPoint() { return {Next(), Next(), Next()}; }

    [[noreturn]] void Fail(const std::string& problem) const
    {
        throw std::runtime_error(std::string(kFileName) + ":" + std::to_string(_number) + ": " + problem);
    }

private:
    std::istringstream _words;
    int _number;
};

Battlefield Battlefield::Parse(std::string_view text)
{
    Battlefield field;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string words; std::getline(lines, words);) {
        Line line(words, ++number);
        if (line.AtEnd())
            continue;
        field.Read(line);
        if (!line.AtEnd())
            line.Fail("too many values");
    }
    // Checked before mirroring, which keeps the list sizes, so the right side needs no check of
    // its own.
    if (field.Left.TrapPoses.empty() || field.Left.TowerPoses.empty() || field.Left.BonusPoses.empty())
        Line("", number).Fail("a field needs a trap slot, a tower slot and a bonus position");
    field.Right = Mirrored(field.Left);
    return field;
}

void Battlefield::Read(Line& line)
{
    const auto keyword = line.Next<std::string>();
    if (keyword == "lanes100") {
        for (int lane = 0; lane < kLaneCount; ++lane) {
            _laneZ100[static_cast<std::size_t>(lane)] = line.Next();
            // ExactLaneZ reads the hundredths stored just above, so that store must come first. A
            // value of 1250 is 12.5 exactly and rounds to 12.
            _laneZ[static_cast<std::size_t>(lane)] = RoundHalfEven(ExactLaneZ(lane));
        }
    } else if (keyword == "castle") {
        Left.Castle = line.NextPoint();
    } else if (keyword == "spawn") {
        Left.SpawnPos = line.NextPoint();
    } else if (keyword == "helicopter-spawn") {
        Left.HeliSpawnPos = line.NextPoint();
    } else if (keyword == "helicopter-heights") {
        StartUnitHeight = line.Next();
        GroundPosY = line.Next();
    } else if (keyword == "line") {
        Left.Line = line.Next();
    } else if (keyword == "trap") {
        Left.TrapPoses.push_back(line.NextPoint());
    } else if (keyword == "tower") {
        Left.TowerPoses.push_back(line.NextPoint());
    } else if (keyword == "bonus") {
        Left.BonusPoses.push_back(line.NextPoint());
    } else if (keyword == "shield") {
        const IntVec3 shield = line.NextPoint();
        // Each shield is followed directly by its mirror image, so one line adds two entries.
        Shields.insert(Shields.end(), {shield, Mirrored(shield)});
    } else if (keyword == "model") {
        ReadModel(line);
    } else {
        line.Fail("unknown keyword '" + keyword + "'");
    }
}

void Battlefield::ReadModel(Line& line)
{
    const auto kind = line.Next<std::string>();
    const int skin = line.Next();
    // The order of these initialisers is the order of the values in the text; moving one changes
    // the format.
    const UnitModel model{.UnitSizeRadius = line.Next(),
                          .SpeedEffectOnBlocking = line.Next(),
                          .TurnSpeed = line.Next(),
                          .HeadRotSpeed = line.Next(),
                          .HasHead = line.Next<bool>(),
                          .HitRadius = line.Next(),
                          .Middle = {0, line.Next(), 0},
                          .Launch = {line.Next(), line.Next(), 0}};
    if (kind == "Castle")
        _castleModel = model;
    else if (const auto type = ParseEnum<UnitType>(kind))
        _models[{*type, skin}] = model;
    else
        line.Fail("unknown unit type '" + kind + "'");
}

float Battlefield::ExactLaneZ(int wayLine) const
{
    return static_cast<float>(_laneZ100.at(static_cast<std::size_t>(wayLine))) / 100;
}

// The tests run in order, so a depth within two bands goes to the lower lane. With lanes at 0, 60
// and 120, depth 30 gives 0, 90 gives 1 and 95 gives 2.
int Battlefield::WayLineAt(float z) const
{
    if (z <= ExactLaneZ(0) + kLaneHalfWidth)
        return 0;
    return std::abs(z - ExactLaneZ(1)) <= kLaneHalfWidth ? 1 : 2;
}

const UnitModel& Battlefield::ModelOf(const UnitData& card) const
{
    if (card.UID == CommonDB::CastleCardUID)
        return _castleModel;
    // The card's own skin is tried before the general entry; with neither, the defaults of
    // UnitModel apply.
    for (const int skin : {card.SkinNo, kAnySkin})
        if (const auto found = _models.find({card.UnitType, skin}); found != _models.end())
            return found->second;
    return _plainModel;
}
