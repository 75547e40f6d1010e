#pragma once

#include "stage/units/GameUnitViewer.h"
#include "stage/units/bombs/SingleBomb.h"

class BombEffect;

/// Marks a bomb's area, drops the bomb on it, and shows each of its actions.
class BombViewer final : public GameUnitViewer {
public:
    void Initialize(std::shared_ptr<GameUnitController> unit) override;

private:
    void Bind(Binder& layout) override;

    void OnActivate() override;
    void OnBombAction() override { ShowBombEffect(); }
    void OnKill() override;
    float RemovalDelay() const override { return 2; }

    void ShowBombEffect();

    Ref<BombEffect> effectBomb;
    Ref<SingleBomb> CurrentBomb;
};
