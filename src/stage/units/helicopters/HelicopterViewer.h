/*
 * Connects a helicopter unit's events to one model, which Initialize must put on before any update
 * or event arrives, since those use it unchecked.
 */
#pragma once

#include "stage/units/GameUnitViewer.h"
#include "stage/units/helicopters/SingleHelicopter.h"

/// Shows a helicopter hovering, banking, firing and coming down.
class HelicopterViewer final : public GameUnitViewer {
public:
    void Initialize(std::shared_ptr<GameUnitController> unit) override;

    Ref<SingleHelicopter> CurrentHelicopter;

private:
    void Update() override;

    void OnActivate() override;
    void OnShoot(const GameUnitController& target) override;
    void OnKill() override;

    void Fly();
    // Runs each frame after death, and acts only once the hull is down.
    void CrashOnGround();
};
