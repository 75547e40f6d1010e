/*
 * Drives one reused card through its stages: Initialize fills it and turns it face down,
 * ShowRevealEffect lights it up, MakeStable lets the counter run, and Detach sends it to the row.
 * Initialize must come first, because the later stages rely on the reward and the label it stores.
 * The two flags it clears decide what Update animates, and both motions may run at once.
 */
#include "screens/chests/GUIOpenChestCard.h"

#include <cmath>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/ProgressBar.h"
#include "gui/cards/CardFace.h"
#include "gui/cards/Upgrades.h"
#include "gui/motion/Placing.h"

REGISTER_COMPONENT(GUIOpenChestCard);

namespace {

constexpr float kMoveRate = 5, kCountRate = 3;
constexpr float kUnlockSoundDelay = 0.34f;

} // namespace

void GUIOpenChestCard::Initialize(const ChestEntry& reward, SceneObject& parent, Label& lblAddedPart)
{
    _reward = reward;
    _lblAddedPart = &lblAddedPart;
    // Cards are reused for later chests, so the flags and effects of the last opening have to be
    // cleared here.
    _detached = _stable = false;
    Object().SetParent(&parent);
    Object().SetLocalScale(initScale);
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalEulerAngles({0, -180, 0});

    HideEffects();
    // This effect is not part of HideEffects, so a newly unlocked card keeps it when Detach moves
    // the card to the row.
    SetActive(effUnlock, false);
    SetActive(objUpgrade, false);
    SetActive(objGold, reward.id == ChestEntry::kGold);
    SetActive(objMoney, reward.id == ChestEntry::kMoney);
    SetActive(prgParts, IsUnit());
    if (IsUnit())
        ShowUnit();
    else
        ShowCurrency(reward.id == ChestEntry::kGold);
    // The total already includes the reward, so the count starts from what the player had before:
    // with 50 parts now, 20 of them just won, it runs from 30 to 50. ShowUnit or ShowCurrency must
    // have set the total by then.
    _initParts = _finalParts - reward.amount;
    ShowCount();
}

void GUIOpenChestCard::ShowRevealEffect()
{
    if (!IsUnit())
        return SetActive(_reward.id == ChestEntry::kGold ? effRevealGold : effRevealMoney, true);

    // Common is the first effect, hence the minus one. A rarity of zero would wrap round to a huge
    // unsigned index, which the range check rejects.
    const auto effect = static_cast<std::size_t>(CommonDB::AllUnits[_reward.id].Rarity) - 1;
    if (effect < effReveals.size())
        SetActive(effReveals[effect], true);
    SetActive(effUnlock, _reward.justUnlocked);
}

void GUIOpenChestCard::MakeStable()
{
    _stable = true;
    if (_reward.justUnlocked) {
        _audSource->clip = clipUnlock;
        _audSource->PlayDelayed(kUnlockSoundDelay);
    }
}

void GUIOpenChestCard::Detach(SceneObject& parent, Vec3 targetPos)
{
    _targetPos = targetPos;
    _detached = true;
    Object().SetParentInPlace(&parent);
    HideEffects();

    _lblAddedPart->Object().SetLocalPosition(targetPos + kUp * addedLabelUpDist);
    _lblAddedPart->SetText(Format("+{0}", _reward.amount));
    SetActive(_lblAddedPart, true);
}

void GUIOpenChestCard::Bind(Binder& layout)
{
    layout.Link("Face", _face);
    layout.Link("Back", _back);
    layout.Link("objUpgrade", objUpgrade);
    layout.Link("objGold", objGold);
    layout.Link("objMoney", objMoney);
    layout.Link("lblParts", lblParts);
    layout.Link("prgParts", prgParts);
    layout.Link("effUnlock", effUnlock);
    layout.Link("effRevealGold", effRevealGold);
    layout.Link("effRevealMoney", effRevealMoney);
    layout.Link("effReveals", effReveals);
    layout.Field("clipUnlock", clipUnlock);
    layout.Field("initScale", initScale);
    layout.Field("finalScale", finalScale);
    layout.Field("addedLabelUpDist", addedLabelUpDist);
    layout.Sibling(_audSource);
}

void GUIOpenChestCard::Update()
{
    if (_detached) {
        // The step is a share of the remaining way, about 0.08 at 60 frames a second. Without the
        // clamp, a frame of 0.3 seconds would give 1.5 and overshoot the place in the row.
        const float step = Clamp01(Time::Delta() * kMoveRate);
        MoveToward(Object(), _targetPos, step);
        Object().SetLocalScale(Lerp(Object().LocalScale().x, finalScale, step));
    }
    if (_stable) {
        // Each frame closes part of the gap, so the counter starts fast and slows down. Rounding
        // in ShowCount lets it show the exact total once the gap is under a half.
        _initParts += (_finalParts - _initParts) * Clamp01(Time::Delta() * kCountRate);
        ShowCount();
    }
}

void GUIOpenChestCard::LateUpdate()
{
    // Initialize turns the card by half a circle, which shows the back; the sides swap as soon as
    // the card has turned past its edge.
    const bool isFaceUp = Object().Forward().z > 0;
    SetActive(_face, isFaceUp);
    SetActive(_back, !isFaceUp);
}

void GUIOpenChestCard::ShowCurrency(bool isGold)
{
    _face->ShowBlank(isGold ? "Card Alt Gold" : "Card Alt Coin");
    _face->lblName->SetText(GameDic::tr(isGold ? Dic::gold : Dic::coin));
    SetActive(_face->lblName, true);
    _finalParts = isGold ? Game::Client.gold : Game::Client.money;
}

void GUIOpenChestCard::ShowUnit()
{
    const ClientUnit& card = Game::Client.units_data[_reward.id];
    _face->ShowUnit(CommonDB::AllUnits[_reward.id], card.Level);
    _finalParts = card.Parts;
    // The parts needed for the next level, which are the counter's second number and the bar's
    // full length.
    _allParts = CommonDB::LevelToParts(card.Level + 1);
    SetActive(objUpgrade, HasPartsToUpgrade(card));
}

void GUIOpenChestCard::ShowCount()
{
    const auto count = static_cast<int>(std::lround(_initParts));
    if (!IsUnit())
        return lblParts->SetText(Format("{0:N0}", count));
    lblParts->SetText(Format("{0:N0}/{1:N0}", count, _allParts));
    // 30 parts of 40 fill the bar to 0.75. When no parts are needed the bar is full, which also
    // avoids dividing by zero.
    prgParts->SetValue(_allParts > 0 ? static_cast<float>(_initParts / _allParts) : 1);
}

void GUIOpenChestCard::HideEffects()
{
    SetActive(effRevealGold, false);
    SetActive(effRevealMoney, false);
    for (SceneObject* effect : effReveals)
        effect->SetActive(false);
}
