#pragma once

#include "battle/rules/units/GameUnitController.h"

/// The air unit: it flies straight over its lane, turns its whole body to aim, and falls to any EMP.
class HelicopterController final : public GameUnitController {
public:
    void Initialize(const UnitSetup& setup) override;
    void EnterBattle() override;
    void DoAI() override;
    void DoEMP(int frames) override;
    void AddTo(Digest& digest) const override;

    int BodyRotation10 = 0; ///< where it points; it flies along Rotation10

private:
    void Wait() override;
    void Descend(int stepsLeft);
    bool HoldsFor(const GameUnitController& target) const;
    void Fly(bool mustStand, int bodyError);
};
