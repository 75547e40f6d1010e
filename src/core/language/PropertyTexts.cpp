/*
 * Maps type, rarity, media, speed and range to words for display. Most answers come from
 * GameDic::tr at the moment of the call, so they are empty before GameDic::Init and a kept string
 * does not follow a later change of language. None, All and the "Default" fallback are fixed
 * English words.
 */
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"

// The words for a card's properties, in the current language.

std::string CommonDB::TypeToStr(UnitType type)
{
    switch (type) {
    case UnitType::None:
        return "None";
    case UnitType::All:
        return "All";
    case UnitType::Soldier:
        return GameDic::tr(Dic::infantry);
    case UnitType::Vehicle:
        return GameDic::tr(Dic::vehicle);
    case UnitType::Helicopter:
        return GameDic::tr(Dic::helicopter);
    case UnitType::Trap:
        return GameDic::tr(Dic::trap);
    case UnitType::Bomb:
        return GameDic::tr(Dic::bomb);
    case UnitType::Tower:
        return GameDic::tr(Dic::tower);
    case UnitType::Leader:
        return GameDic::tr(Dic::leader);
    }
    // Reached by a value that no case names, such as a number cast to the enum.
    return "Default";
}

std::string CommonDB::RarityToStr(Rarity rarity)
{
    switch (rarity) {
    case Rarity::None:
        return "None";
    case Rarity::Common:
        return GameDic::tr(Dic::common);
    case Rarity::Rare:
        return GameDic::tr(Dic::rare);
    case Rarity::Epic:
        return GameDic::tr(Dic::epic);
    case Rarity::Legendary:
        return GameDic::tr(Dic::legendary);
    }
    return "Default";
}

std::string CommonDB::RarityToStr(std::string_view rarity)
{
    // Common is passed as the fallback for text that names no rarity.
    return RarityToStr(EnumFromString(rarity, Rarity::Common));
}

std::string CommonDB::MediaToStr(UnitMedia media)
{
    switch (media) {
    case UnitMedia::Ground:
        return GameDic::tr(Dic::ground);
    case UnitMedia::Air:
        return GameDic::tr(Dic::air);
    case UnitMedia::GrAndAir:
        return GameDic::tr(Dic::ground_and_air);
    }
    return "Default";
}

std::string CommonDB::SpeedToStr(int speed)
{
    // Each bound belongs to the slower word: 50 is slow, 51 medium, 125 fast and 126 very fast.
    // Zero and negative speeds are very slow.
    if (speed <= 25)
        return GameDic::tr(Dic::very_slow);
    if (speed <= 50)
        return GameDic::tr(Dic::slow);
    if (speed <= 100)
        return GameDic::tr(Dic::medium);
    return GameDic::tr(speed <= 125 ? Dic::fast : Dic::very_fast);
}

std::string CommonDB::RangeToStr(int range)
{
    // The bounds are inclusive here too: 100 is very short, 150 short, 250 medium, 350 long and
    // 351 very long. Medium shares its dictionary key with SpeedToStr, so one translation serves
    // both.
    if (range <= 100)
        return GameDic::tr(Dic::very_short_);
    if (range <= 150)
        return GameDic::tr(Dic::short_);
    if (range <= 250)
        return GameDic::tr(Dic::medium);
    return GameDic::tr(range <= 350 ? Dic::long_ : Dic::very_long);
}
