#pragma once

#include <string>

#include "core/database/Enumerations.h"

/// One row of "Cards": a card and the unit it puts on the field. Attack and health are those of the base level.
struct UnitData {
    int UID = 0;
    int No = 0;
    int ReleaseVer = 0;
    int SprNo = 0;
    bool CanBePlayedInAction = false;
    ::Rarity Rarity = ::Rarity::Common;
    ::UnitType UnitType = ::UnitType::None;
    SpecAbilType SpecAbility = SpecAbilType::None;
    int SkinNo = 0;
    int Weapon = 0;
    ::WeaponType WeaponType = ::WeaponType::None;
    int Magazine = 0;
    int Reload = 0;
    int Texture = 0;
    int UnlockArena = 0;
    bool Blockable = false;
    std::string Name;
    int SoldierDamageBonus = 0;
    int VehicleDamageBonus = 0;
    int HelicopterDamageBonus = 0;
    int BuildingDamageBonus = 0;
    int Attack = 0;
    int Health = 0;
    UnitMedia Target = UnitMedia::Ground;
    UnitMedia Media = UnitMedia::Ground;
    int Speed = 0;
    int Range = 0;
    int ROF = 0;
    int Count = 0;
    int Radius = 0;
    int CardCost = 0;
    std::string Description;
    AIType MyAIType = AIType::None;
    std::string AttackName;
    int LifeTime = 0;
    bool DailyChallengeCandidate = false;
    int PowerSprNo = 0;
    int HangarListNo = 0;
};
