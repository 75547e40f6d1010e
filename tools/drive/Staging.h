#pragma once

#include "battle/rules/Enumerations.h"
#include "drive/Driver.h"
#include "drive/ScriptLine.h"

/// Arranges a battle for a picture, past the menus and the hand. It carries out the lines that begin with "stage".
class Staging {
public:
    explicit Staging(Driver& driver) : _driver(driver) {}

    void Run(ScriptLine& line);

private:
    void StartBattle(ScriptLine& line);
    static void Place(Team team, ScriptLine& line);
    static void LookAt(float x);

    Driver& _driver;
};
