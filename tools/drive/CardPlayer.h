#pragma once

#include <optional>

#include "core/database/UnitData.h"
#include "drive/Driver.h"
#include "drive/Finger.h"

/// The gestures of a battle. Points are on the field as the player sees it: x grows away from the own castle, and z
/// away from the camera.
class CardPlayer {
public:
    CardPlayer(Driver& driver, Finger& finger) : _driver(driver), _finger(finger) {}

    static Vec3 AsSeen(Vec3 worldPoint);
    static float CameraX();
    static const UnitData& CardIn(int slot);
    /// The battle is running and the hand is on screen.
    static bool IsInAction();

    /// Drags the field until that x is well in view.
    void PanTo(float x);
    /// Pulls a card out of the hand to a point that is in view, and keeps the finger down. False when it is covered.
    bool Hold(int slot, Vec3 point);
    /// Pans there, unless it is a lane unit, for which any x in view does.
    void Play(int slot, Vec3 point);
    /// Holds a card of that type as soon as one is affordable, playing others to make it come. Throws LineFailed.
    void HoldOne(UnitType type, Vec3 point);
    /// Taps the assistant's message once. False when there is none.
    bool TapMessage();

private:
    Driver& _driver;
    Finger& _finger;
};
