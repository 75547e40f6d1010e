#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Collectable;
class GUIRotScale;
class Sprite;
struct ChestData;

/// Sends icons flying to the counters. Positions are on the canvas, delays in game time.
class GUICollectables final : public Component {
public:
    /// Pops the opened chest up, then sends out its gold, its money and its cards.
    static void ShowChest(Vec3 start, const ChestData& chest);
    // The amount only chooses the number of icons.
    static void ShowGold(Vec3 start, int gold, float delay = 0);
    static void ShowMoney(Vec3 start, int money, float delay = 0);
    static void ShowCards(Vec3 start, int count, float delay = 0);

    static inline Ref<GUICollectables> Me;

private:
    void Bind(Binder& layout) override;
    void Start() override;

    void Launch(const Collectable& sample, Vec3 start, bool isPlenty, float delay);

    Ref<Collectable> sampleGold, sampleMoney, sampleCard;
    Ref<Sprite> iconChest;
    Ref<GUIRotScale> _chestMotion;
    float coinDelay = 0.03f;
};
