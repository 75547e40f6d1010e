#pragma once

#include <vector>

#include "battle/rules/Enumerations.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class AnimationPlayer;
class GUICastleLevel;
class GUIHealthAndRank;
class GUIShowScore;
class Sprite;

/// The layer of the battle display that units write on. It lends them labels and mini-map icons, and floats numbers.
class UnitLabels final : public Component {
public:
    static constexpr int kPoolSize = 100;

    /// Null until the display has been shown once; units make do without it.
    static inline Ref<UnitLabels> Me;

    /// Null when all are taken. The caller initializes it, and releases it later.
    GUIHealthAndRank* GetNewRank();
    /// Null when all are taken. The caller activates it, and gives it back by hiding it.
    Sprite* GetNewMiniIcon();
    /// The caller destroys it.
    GUICastleLevel& GetNewCastleLevel();

    /// Amounts are hundredths.
    void ShowGainScore(int score, Vec3 worldPoint);
    void ShowHealthReduce(int damage, Vec3 displayPosition);
    /// That side's castle has been hit.
    void EmitBlood(Team team);

private:
    void Bind(Binder& layout) override;
    void Awake() override;

    Ref<GUIHealthAndRank> sampleRank;
    Ref<Sprite> sampleMinimapUnit;
    Ref<GUIShowScore> sampleGainUI, sampleHealthReduce;
    Ref<GUICastleLevel> SampleCastleLevel;
    Ref<AnimationPlayer> EffPlayerBlood, EffOppBlood;
    Ref<SceneObject> _miniMap;
    /// Damage numbers start no higher, so that they do not rise behind the top row.
    float _numberCeiling = 0;

    std::vector<Ref<GUIHealthAndRank>> _ranks;
    std::vector<Ref<Sprite>> _miniIcons;
};
