#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "link/economy/ChestContents.h"

class AudioSource;
class CardFace;
class Label;
class ProgressBar;

/// One reward out of a chest, as a card: it is turned face up, counts up what the player has, and joins a row.
class GUIOpenChestCard final : public Component {
public:
    /// Lays it face down under `parent`. The profile already holds the reward.
    void Initialize(const ChestEntry& reward, SceneObject& parent, Label& lblAddedPart);
    void ShowRevealEffect();
    /// Starts the counter.
    void MakeStable();
    /// Sends it to its place in the row, with the amount above it.
    void Detach(SceneObject& parent, Vec3 targetPos);

private:
    void Bind(Binder& layout) override;
    void Update() override;
    void LateUpdate() override;

    bool IsUnit() const { return _reward.id >= 0; }
    void ShowCurrency(bool isGold);
    void ShowUnit();
    void ShowCount();
    void HideEffects();

    Ref<CardFace> _face;
    Ref<SceneObject> _back, objUpgrade, objGold, objMoney;
    Ref<Label> lblParts, _lblAddedPart;
    Ref<ProgressBar> prgParts;
    Ref<SceneObject> effUnlock, effRevealGold, effRevealMoney;
    /// By rarity, from Common.
    std::vector<Ref<SceneObject>> effReveals;
    std::string clipUnlock;
    Ref<AudioSource> _audSource;
    float initScale = 0.01f, finalScale = 0.75f, addedLabelUpDist = 100;

    ChestEntry _reward;
    bool _detached = false, _stable = false;
    Vec3 _targetPos{0};
    /// What the counter shows. A float would stop short of a large fortune.
    double _initParts = 0;
    int _finalParts = 0, _allParts = 0;
};
