/*
 * Lends labels and mini-map icons from two pools filled in Awake, and makes floating numbers and
 * castle labels as fresh clones. A label is taken while its isFree flag is false, an icon while
 * its object is active. The pools never grow, so callers get null once everything is lent out.
 */
#include "stage/labels/UnitLabels.h"

#include <algorithm>

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Sprite.h"
#include "stage/labels/GUICastleLevel.h"
#include "stage/labels/GUIHealthAndRank.h"
#include "stage/labels/GUIShowScore.h"

REGISTER_COMPONENT(UnitLabels);

namespace {

int WholePoints(int hundredths)
{
    // 1260 hundredths become 12.6 and are shown as 13.
    return RoundToInt(static_cast<float>(hundredths) * 0.01f);
}

} // namespace

void UnitLabels::Bind(Binder& layout)
{
    layout.Link("sampleRank", sampleRank);
    layout.Link("sampleMinimapUnit", sampleMinimapUnit);
    layout.Link("sampleGainUI", sampleGainUI);
    layout.Link("sampleHealthReduce", sampleHealthReduce);
    layout.Link("SampleCastleLevel", SampleCastleLevel);
    layout.Link("EffPlayerBlood", EffPlayerBlood);
    layout.Link("EffOppBlood", EffOppBlood);
    _numberCeiling = layout.Required<float>("numberCeiling");
    layout.LinkIfPresent("miniMap", _miniMap);
}

void UnitLabels::Awake()
{
    Me = this;
    for (int i = 0; i < kPoolSize; ++i)
        _ranks.emplace_back(&CloneOf(*sampleRank))->Release();
    // Without a mini-map this loop does not run, so the pool stays empty and GetNewMiniIcon
    // returns null.
    for (int i = 0; _miniMap && i < kPoolSize; ++i)
        SetActive(_miniIcons.emplace_back(sampleMinimapUnit->Object().Clone(_miniMap).Get<Sprite>()), false);
}

GUIHealthAndRank* UnitLabels::GetNewRank()
{
    const auto label = std::ranges::find_if(_ranks, [](const auto& rank) { return rank->isFree; });
    if (label == _ranks.end())
        return nullptr;
    (*label)->isFree = false;
    return *label;
}

Sprite* UnitLabels::GetNewMiniIcon()
{
    // Nothing is marked as taken here: until the caller activates the icon, another call returns
    // the same one.
    const auto icon = std::ranges::find_if(_miniIcons, [](const auto& dot) { return !dot->Object().ActiveSelf(); });
    return icon == _miniIcons.end() ? nullptr : icon->Get();
}

GUICastleLevel& UnitLabels::GetNewCastleLevel()
{
    return CloneOf(*SampleCastleLevel);
}

void UnitLabels::ShowGainScore(int score, Vec3 worldPoint)
{
    CloneOf(*sampleGainUI).Initialize(WholePoints(score), worldPoint);
}

void UnitLabels::ShowHealthReduce(int damage, Vec3 displayPosition)
{
    displayPosition.y = std::min(displayPosition.y, _numberCeiling);
    // Negated so that the damage reads as a loss: 1260 is shown as -13.
    CloneOf(*sampleHealthReduce).InitializeLocal(-WholePoints(damage), displayPosition);
}

void UnitLabels::EmitBlood(Team team)
{
    (team == Team::Player ? EffPlayerBlood : EffOppBlood)->Play("Hit");
}
