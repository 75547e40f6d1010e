/*
 * Stages the moments before a daily battle: it draws one opponent card for each rarity, deals the
 * cards face down, turns them over, counts down and loads the battle. StartShowing picks the cards
 * and stores the deck and the step, then hands the timed part to the coroutine. The coroutine ends
 * in StartChallenge, which needs the stored step.
 */
#include "screens/maps/daily/GUIStartDailyChallenge.h"

#include <array>
#include <string>

#include "battle/Mission.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "screens/battle/loading/WidgetLoadMission.h"
#include "screens/maps/daily/GUIStartDailyChallengeCard.h"

REGISTER_COMPONENT(GUIStartDailyChallenge);

namespace {

// Entry i sets the rarity of the card shown in cards[i], so Bind insists on equal sizes.
constexpr std::array kRarities{Rarity::Common, Rarity::Rare, Rarity::Epic};
constexpr Seconds kBetweenCards{0.15f}, kBeforeReveal{0.5f}, kBeforeHiding{0.1f};
constexpr int kCountdown = 5;

} // namespace

void GUIStartDailyChallenge::StartShowing(int step)
{
    dcStep = step;
    const MissionData& mission = CommonDB::DailyChallenges[step];
    const std::vector<std::string> levels = Split(mission.OppUnitUpgrades, '-');

    std::vector<int> drawn;
    std::array<int, kRarities.size()> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ids[i] = CommonDB::FindOppRandomCard(drawn, mission.SceneNo, kRarities[i], true);
        SetActive(cards[i], false);
        // A missing or unreadable level counts as 1: "5-4" gives the cards levels 5, 4 and 1.
        cards[i]->Initialize(ids[i], i < levels.size() ? ParseInt(levels[i]).value_or(1) : 1);
    }
    // The deck goes through this static because StartChallenge passes on only the step.
    Mission::DailyChallengeDeck = Format("{0}-{1}-{2}", ids[0], ids[1], ids[2]);

    SetActive(lblGetReady, false);
    Object().SetActive(true);
    Audio::PlayInterfaceSound("sting-versus");
    // A countdown still running from an earlier call would load the battle a second time.
    StopAllCoroutines();
    StartCoroutine(co_Start());
}

void GUIStartDailyChallenge::StartChallenge() const
{
    WidgetLoadMission::ShowLoadScene(WidgetLoadMission::SceneType::OneVSOne, OperationKind::DailyChallenge, dcStep);
}

void GUIStartDailyChallenge::Bind(Binder& layout)
{
    layout.Link("cards", cards);
    layout.Link("lblGetReady", lblGetReady);
    if (cards.size() != kRarities.size())
        layout.Fail("a challenge has three cards");
}

// The battle loads after about 6.4 seconds: 3 × 0.15 to deal, 0.5 of rest, 3 × 0.15 to reveal and
// 5 to count down.
Routine GUIStartDailyChallenge::co_Start()
{
    for (GUIStartDailyChallengeCard* card : cards) {
        SetActive(card, true);
        Audio::PlayInterfaceSound("card-deal");
        co_await kBetweenCards;
    }
    co_await kBeforeReveal;
    for (GUIStartDailyChallengeCard* card : cards) {
        card->SpinToReveal();
        co_await kBetweenCards;
    }

    SetActive(lblGetReady, true);
    for (int left = kCountdown; left > 0; --left) {
        lblGetReady->SetText(Format(GameDic::tr(Dic::get_ready), left));
        Audio::PlayInterfaceSound("countdown");
        co_await Seconds{1};
    }
    StartChallenge();
    co_await kBeforeHiding;
    Object().SetActive(false);
}
