/*
 * Turns a unit's raw numbers into the lines of its data sheet. DescribeProperties adds a row for
 * each property that applies, and the order of its checks is the order on screen. Attack and
 * health are scaled to the given level and carry a gain, while the other rows leave the gain
 * empty, which callers use to tell growing properties from fixed ones.
 */
#include "screens/cards/upgrade/UnitProperties.h"

#include <utility>

#include "battle/rules/units/GameUnitController.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"

namespace {

enum class ValueType { Default, Frames, Buff };

// Rounds to two decimals by way of hundredths: 1.234 becomes 123 and then 1.23.
float Snip2Dec(float value)
{
    return static_cast<float>(RoundToInt(value * 100)) / 100;
}

std::string ValueText(int baseValue, int level, ValueType valueType)
{
    const float value = CommonDB::UnitProperty(baseValue, level);
    std::string text = Format("{0:N0}", value);
    // Such values count frames, so they are divided by the frame rate: 45 frames at 30 a second
    // would read as 1.5.
    if (valueType == ValueType::Frames)
        text = Format(GameDic::db("prop_seconds"), Snip2Dec(value / CommonDB::FramePerSec));
    else if (valueType == ValueType::Buff)
        text = Format("+{0}%", GameUnitController::BoostValueToPercent(value) - 100);
    return Format(GameDic::tr(Dic::txt_prop_value), text);
}

std::string GainText(int baseValue, int level, ValueType valueType)
{
    // The highest level has no next one to compare with, and the empty text tells the rows to show
    // no gain.
    if (level >= Consts::MaxCardLevel)
        return "";
    // The gain is the difference between two scaled values: 110 at the next level and 100 at this
    // one give 10.
    const float gain = CommonDB::UnitProperty(baseValue, level + 1) - CommonDB::UnitProperty(baseValue, level);
    return valueType == ValueType::Buff ? Format("{0}%", RoundToInt(gain)) : Format("{0:N0}", gain);
}

UnitPropertyText DescribeAttack(const UnitData& unit, int level)
{
    const std::string icon = Format("icon Prop Power ({0})", unit.PowerSprNo);
    // The attack of an ammo unit is shown as it stands in the table, without scaling by level, and
    // so it has no gain.
    if (unit.SpecAbility == SpecAbilType::Ammo)
        return {icon, unit.AttackName, Format(GameDic::tr(Dic::txt_prop_value), Format("+{0}", unit.Attack))};

    const ValueType valueType = unit.SpecAbility == SpecAbilType::DamageBoost ? ValueType::Buff : ValueType::Default;
    return {icon, unit.AttackName, ValueText(unit.Attack, level, valueType), GainText(unit.Attack, level, valueType)};
}

} // namespace

std::vector<UnitPropertyText> DescribeProperties(const UnitData& unit, int level)
{
    using enum SpecAbilType;
    const SpecAbilType ability = unit.SpecAbility;
    std::vector<UnitPropertyText> rows;
    const auto add = [&rows](const char* icon, Dic name, std::string value, std::string gain = "") {
        rows.push_back({icon, GameDic::tr(name), std::move(value), std::move(gain)});
    };

    if (unit.Attack >= 1)
        rows.push_back(DescribeAttack(unit, level));
    if (unit.Health >= 1) {
        add("icon Prop Hitpoints", Dic::txt_health, ValueText(unit.Health, level, ValueType::Default),
            GainText(unit.Health, level, ValueType::Default));
    }
    // Rate, radius and lifetime are worked out at level 1 whatever level is passed in, so they
    // read the same on a card of any level.
    if (unit.ROF >= 1 && ability != SlfDstAll && unit.UnitType != UnitType::Trap && unit.UnitType != UnitType::Bomb) {
        add("icon Prop HitSpeed", unit.PowerSprNo == 1 ? Dic::txt_rof : Dic::txt_effect_speed,
            ValueText(unit.ROF, 1, ValueType::Frames));
    }
    if (unit.Radius >= 1)
        add("icon Prop Radius", Dic::txt_radius_damage, ValueText(unit.Radius, 1, ValueType::Default));
    if (unit.LifeTime >= 1)
        add("icon Prop Time", Dic::txt_duration, ValueText(unit.LifeTime, 1, ValueType::Frames));
    if (ability != Ammo)
        add("icon Prop Target", Dic::txt_target, CommonDB::MediaToStr(unit.Target));
    if (unit.Speed >= 1)
        add("icon Prop Speed", Dic::txt_speed, CommonDB::SpeedToStr(unit.Speed));
    if (unit.Range >= 1 && ability != Health && ability != Ammo && ability != Repair)
        add("icon Prop Range", Dic::txt_range, CommonDB::RangeToStr(unit.Range));
    return rows;
}
