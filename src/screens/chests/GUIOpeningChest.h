#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "link/economy/ChestContents.h"
#include "screens/chests/OpenChestReason.h"

class AnimationPlayer;
class AudioSource;
class GUIOpenChestCard;
class Label;
class RewardCaption;
class Sprite;

/// The full-screen opening of a chest: it drops, bursts open and gives up one reward for each tap.
class GUIOpeningChest final : public Component {
public:
    /// Pays the chest's contents at once, then shows them. `clientChestSlot` is the slot to free, or -1.
    /// Only a chest from the shop is charged for.
    static void StartOpening(int chestUID, int clientChestSlot, OpenChestReason reason);

    static constexpr int MaxCardCount = 8;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void Present(int chestUID, ChestContents rewards);
    void BuildPools();
    void BackButton_Clicked();
    bool IsWaitingForTap() const;
    void PlayFrom(float time, float speed);
    const std::string& RevealSoundOf(const ChestEntry& reward) const;
    void Finish();

    // The clip's events.
    void PlayDrums();
    void OpenChestIcon();
    void NextCard();
    void RevealCard();
    void StableCard();

    ChestContents _rewards;
    int _chestUid = 0;
    /// The reward being revealed; -1 before the first.
    int _cardIdx = -1;

    Ref<Label> lblChestName, lblSampleAddedPart;
    Ref<Sprite> iconChest;
    Ref<SceneObject> cardContainer, effOpenChest, posCollectibles, objTapHint;
    Ref<GUIOpenChestCard> sampleChestCard;
    Ref<RewardCaption> wdgCardInfo;
    std::vector<Ref<GUIOpenChestCard>> _cards;
    std::vector<Ref<Label>> _lblAddedParts;
    Vec3 initLocalPos{0};
    float cardDist = 0;

    std::string clipDrum, clipOpenChest, clipCoin;
    std::string clipOpenCardCommon, clipOpenCardRare, clipOpenCardEpic, clipOpenCardLegendary;
    Ref<AudioSource> _audDrum, _audOpenChest, _audCard;
    Ref<AnimationPlayer> _myAnimation;
    /// Moves the chest and the row to the middle once the row is complete.
    Ref<AnimationPlayer> _stage;
};
