#include "stage/labels/GUIHealthAndRank.h"

#include <cmath>

#include "core/Game.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/ProgressBar.h"
#include "stage/labels/DisplayProjection.h"

REGISTER_COMPONENT(GUIHealthAndRank);

namespace {

/// In bar lengths a second.
constexpr float kLostHealthDrain = 0.35f;

} // namespace

void GUIHealthAndRank::Bind(Binder& layout)
{
    layout.Link("IconStat", IconStat);
    layout.Link("IconTimerSlice", IconTimerSlice);
    layout.Link("IconRank", IconRank);
    layout.Link("lblRank", lblRank);
    layout.Link("prgHealth", prgHealth);
    layout.Link("fill", _fill);
    layout.Link("lostHealth", _lostHealth);
    layout.Field("playerFill", _playerFill);
    layout.Field("opponentFill", _opponentFill);
}

void GUIHealthAndRank::Initialize(bool showTimerOnly, int rank, Team team, SceneObject& rankPoint)
{
    const bool asLevel = Game::ExpRankOrLevel != 0;
    if (asLevel)
        lblRank->SetText(Format("Lv. {0}", rank));
    else
        IconRank->SetSpriteName(Format(GameDic::Written(Dic::rank_icon), rank));
    SetActive(lblRank, !showTimerOnly && asLevel);
    SetActive(IconRank, !showTimerOnly && !asLevel);
    SetActive(IconStat, !showTimerOnly);
    SetActive(prgHealth, !showTimerOnly);

    _rankPoint = &rankPoint;
    IconTimerSlice->SetFillAmount(0);
    SetActive(IconTimerSlice, true);
    _fill->SetColor(team == Team::Player ? _playerFill : _opponentFill);
    prgHealth->SetValue(0);
    _lostHealth->SetFillAmount(0);
    LateUpdate();
    Object().SetActive(true);
}

void GUIHealthAndRank::Release()
{
    _rankPoint = nullptr;
    isFree = true;
    Object().SetActive(false);
}

void GUIHealthAndRank::SetStat(std::string_view spriteName)
{
    if (IconStat->SpriteName() != spriteName)
        IconStat->SetSpriteName(spriteName);
}

void GUIHealthAndRank::LateUpdate()
{
    if (!_rankPoint) {
        Release();
        return;
    }
    IconStat->SetAlpha(0.5f * std::sin(2 * Time::Now()) + 1);
    ShowLostHealth();
    Object().SetLocalPosition(ProjectOnDisplay(_rankPoint->Position()));
}

void GUIHealthAndRank::ShowLostHealth()
{
    const float drained = _lostHealth->FillAmount() - kLostHealthDrain * Time::Delta();
    _lostHealth->SetFillAmount(std::max(drained, prgHealth->Value()));
}
