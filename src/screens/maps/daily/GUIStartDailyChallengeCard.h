#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class CardFace;

/// One of the opponent's cards before a daily challenge. It flies in face down, and spins face up when told.
class GUIStartDailyChallengeCard final : public Component {
public:
    void Initialize(int cardUid, int level);
    void SpinToReveal();

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void SetTurn(float degrees);

    Ref<CardFace> _face;
    Ref<SceneObject> _back, _body, effReveal;
    Vec3 InitPos{0}, FinalPos{0};
    /// About the upright axis; 0 is face up.
    float _turn = 0;
    bool _spinToReveal = false;
};
