/*
 * Pays out a chest and then plays one clip that is rewound for each reward. StartOpening gets the
 * contents and hands them to Present, which prepares the pooled cards and starts the clip. The
 * clip's events then reveal the current card and halt the clip, and a tap calls NextCard to move
 * on. The clip's speed doubles as the state: zero means that the screen waits for a tap. After the
 * last card comes a summary, and one more tap closes the screen.
 */
#include "screens/chests/GUIOpeningChest.h"

#include <utility>

#include "core/ZolmarDebug.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gui/GUIManager.h"
#include "gui/collectables/ChestIcons.h"
#include "gui/collectables/GUICollectables.h"
#include "link/PacketManager.h"
#include "screens/chests/GUIOpenChestCard.h"
#include "screens/chests/RewardCaption.h"

REGISTER_COMPONENT(GUIOpeningChest);

namespace {

/// Where in the clip the part begins that is played again for each card.
constexpr float kCardPartStart = 2.3f;
constexpr float kPausedBelow = 0.01f;

} // namespace

void GUIOpeningChest::StartOpening(int chestUID, int clientChestSlot, OpenChestReason reason)
{
    if (reason < OpenChestReason::ChestSlot || reason > OpenChestReason::WeeklyTournament)
        ZolmarDebug::LogError("Unknown Chest Reason");

    // The payout comes before any display, so the player gets the rewards even when there is no
    // screen to show them on.
    ChestContents rewards = PacketManager::ChestOpen(chestUID, reason == OpenChestReason::Shop, clientChestSlot);
    ZolmarAnalytics::AddTag(TAGS::chest_opened_ARG0, 1, std::string(EnumName(reason)));
    ZolmarAnalytics::AddTag(TAGS::chest_opened_ARG0, 1, chestUID);

    if (GUIManager::Me && GUIManager::Me->OpeningChestEffect)
        GUIManager::Me->OpeningChestEffect->Get<GUIOpeningChest>()->Present(chestUID, std::move(rewards));
}

void GUIOpeningChest::Bind(Binder& layout)
{
    layout.Link("lblChestName", lblChestName);
    layout.Link("lblSampleAddedPart", lblSampleAddedPart);
    layout.Link("iconChest", iconChest);
    layout.Link("cardContainer", cardContainer);
    layout.Link("effOpenChest", effOpenChest);
    layout.Link("posCollectibles", posCollectibles);
    layout.Link("objTapHint", objTapHint);
    layout.Link("sampleChestCard", sampleChestCard);
    layout.Link("wdgCardInfo", wdgCardInfo);
    layout.Link("Stage", _stage);
    layout.Field("initLocalPos", initLocalPos);
    layout.Field("cardDist", cardDist);
    layout.OnClick("BackButton", &GUIOpeningChest::BackButton_Clicked);

    layout.Field("clipDrum", clipDrum);
    layout.Field("clipOpenChest", clipOpenChest);
    layout.Field("clipCoin", clipCoin);
    layout.Field("clipOpenCardCommon", clipOpenCardCommon);
    layout.Field("clipOpenCardRare", clipOpenCardRare);
    layout.Field("clipOpenCardEpic", clipOpenCardEpic);
    layout.Field("clipOpenCardLegendary", clipOpenCardLegendary);
    layout.Link("audDrum", _audDrum);
    layout.Link("audOpenChest", _audOpenChest);
    layout.Link("audCard", _audCard);

    layout.Sibling(_myAnimation);
    _myAnimation->OnEvent("PlayDrums", *this, &GUIOpeningChest::PlayDrums);
    _myAnimation->OnEvent("OpenChestIcon", *this, &GUIOpeningChest::OpenChestIcon);
    _myAnimation->OnEvent("NextCard", *this, &GUIOpeningChest::NextCard);
    _myAnimation->OnEvent("RevealCard", *this, &GUIOpeningChest::RevealCard);
    _myAnimation->OnEvent("StableCard", *this, &GUIOpeningChest::StableCard);

    // A chest awarded this way occupies no slot, hence -1, and its reason is not Shop, so it is
    // not charged for.
    Listen(PacketManager::ChestAwarded, [](int chestUID) { StartOpening(chestUID, -1, OpenChestReason::VideoAD); });
}

void GUIOpeningChest::Update()
{
    SetActive(objTapHint, IsWaitingForTap());
}

void GUIOpeningChest::Present(int chestUID, ChestContents rewards)
{
    _chestUid = chestUID;
    _rewards = std::move(rewards);
    // The pool has eight cards. Rewards beyond that have already been paid and are merely not
    // shown.
    if (_rewards.size() > MaxCardCount)
        _rewards.resize(MaxCardCount);
    _cardIdx = -1;

    if (_cards.empty())
        BuildPools();
    // The whole pool is hidden, not just the cards needed now, since an earlier chest may have
    // used more of them. Initialize also takes each card it needs back out of the row; NextCard
    // switches it on when its turn comes.
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        SetActive(_cards[i], false);
        SetActive(_lblAddedParts[i], false);
        if (i < _rewards.size())
            _cards[i]->Initialize(_rewards[i], *sampleChestCard->Object().Parent(), *_lblAddedParts[i]);
    }

    const ChestData& chest = CommonDB::Chests[chestUID];
    SetActive(effOpenChest, false);
    SetActive(wdgCardInfo, false);
    lblChestName->SetText(chest.Name);
    iconChest->SetSpriteName(ClosedChestIcon(chest.SprNo));

    Object().SetActive(true);
    for (AudioSource* source : {_audDrum.Get(), _audOpenChest.Get(), _audCard.Get()})
        source->Stop();
    _stage->Play("Opening");
    // An earlier opening left the speed at zero. Setting it to 1 keeps taps from counting until
    // the first card has settled.
    PlayFrom(0, 1);
}

void GUIOpeningChest::BuildPools()
{
    for (int i = 0; i < MaxCardCount; ++i) {
        _cards.push_back(&CloneOf(*sampleChestCard));
        _cards.back()->Object().SetName(Format("ChestCard{0}", i));
        _lblAddedParts.push_back(&CloneOf(*lblSampleAddedPart));
        _lblAddedParts.back()->Object().SetName(Format("lblAddedPart{0}", i));
    }
}

void GUIOpeningChest::BackButton_Clicked()
{
    // Taps during the animation are dropped; otherwise they would skip a card before it was
    // revealed.
    if (IsWaitingForTap())
        NextCard();
}

bool GUIOpeningChest::IsWaitingForTap() const
{
    return _myAnimation->Speed() < kPausedBelow;
}

void GUIOpeningChest::PlayFrom(float time, float speed)
{
    // The speed has to be set each time, because StableCard leaves it at zero.
    _myAnimation->SetSpeed(speed);
    _myAnimation->Play("OpenChest", time);
}

const std::string& GUIOpeningChest::RevealSoundOf(const ChestEntry& reward) const
{
    if (reward.id < 0)
        return clipCoin;
    switch (CommonDB::AllUnits[reward.id].Rarity) {
    case Rarity::Common:
        return clipOpenCardCommon;
    case Rarity::Rare:
        return clipOpenCardRare;
    case Rarity::Epic:
        return clipOpenCardEpic;
    case Rarity::Legendary:
        return clipOpenCardLegendary;
    default:
        // Any other rarity keeps the clip that the source already holds.
        return _audCard->clip;
    }
}

void GUIOpeningChest::Finish()
{
    // Uses the stored UID, as the chest itself was paid for and opened long before this point.
    GUICollectables::ShowChest(posCollectibles->Position(), CommonDB::Chests[_chestUid]);
    Object().SetActive(false);
}

void GUIOpeningChest::PlayDrums()
{
    _audDrum->Play(clipDrum);
}

void GUIOpeningChest::OpenChestIcon()
{
    _audOpenChest->Play(clipOpenChest);
    iconChest->SetSpriteName(OpenedChestIcon(CommonDB::Chests[_chestUid].SprNo));
    SetActive(effOpenChest, true);
}

void GUIOpeningChest::NextCard()
{
    const int count = static_cast<int>(_rewards.size());
    // With three rewards, the index shows cards at 0, 1 and 2, the summary at 3, and finishes at
    // 4. With none, the first call goes straight to the summary.
    ++_cardIdx;
    if (_cardIdx > count)
        return Finish();

    if (_cardIdx > 0) {
        const int previous = _cardIdx - 1;
        // Centres the row around zero. With a distance of 100, three cards land at -100, 0 and
        // 100, and four at -150, -50, 50 and 150. The full count is used from the start, so cards
        // need not shift as others join.
        const float x = (previous - (count - 1) / 2.0f) * cardDist;
        _cards[previous]->Detach(*cardContainer, {x, initLocalPos.y, initLocalPos.z});
    }
    if (_cardIdx < count) {
        SetActive(_cards[_cardIdx], true);
        PlayFrom(kCardPartStart, 1);
    } else {
        _stage->Play("Summary");
        // Speed zero holds the clip at this point and makes IsWaitingForTap true, so the next tap
        // reaches Finish.
        PlayFrom(kCardPartStart, 0);
    }
}

void GUIOpeningChest::RevealCard()
{
    const ChestEntry& reward = _rewards[_cardIdx];
    _cards[_cardIdx]->ShowRevealEffect();
    wdgCardInfo->Show(reward);
    // The clip must be chosen before Play, which takes no argument here and uses the source's own
    // clip.
    _audCard->clip = RevealSoundOf(reward);
    _audCard->Play();
}

void GUIOpeningChest::StableCard()
{
    _cards[_cardIdx]->MakeStable();
    // This is what opens the screen to taps; Stop alone would not, since IsWaitingForTap looks
    // only at the speed.
    _myAnimation->SetSpeed(0);
    _myAnimation->Stop();
}
