/*
 * Shows a unit's health, rank and status at its rank point on the display. Initialize fits the
 * plate to a unit and switches it on, LateUpdate follows the point each frame, and Release
 * switches the plate off and marks it free. Release also runs by itself once the point is gone.
 */
#include "stage/labels/GUIHealthAndRank.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/ProgressBar.h"
#include "gui/cards/CardFace.h"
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
    _ceiling = layout.Required<float>("ceiling");
    layout.Field("playerFill", _playerFill);
    layout.Field("opponentFill", _opponentFill);
}

void GUIHealthAndRank::Initialize(bool showTimerOnly, int rank, Team team, SceneObject& rankPoint)
{
    if (showTimerOnly) {
        SetActive(IconRank, false);
        SetActive(lblRank, false);
    } else {
        CardFace::ShowRank(*IconRank, *lblRank, rank);
    }
    SetActive(IconStat, !showTimerOnly);
    SetActive(prgHealth, !showTimerOnly);

    _rankPoint = &rankPoint;
    IconTimerSlice->SetFillAmount(0);
    SetActive(IconTimerSlice, true);
    _fill->SetColor(team == Team::Player ? _playerFill : _opponentFill);
    prgHealth->SetValue(0);
    _lostHealth->SetFillAmount(0);
    // Places the plate before it is switched on, so that it does not first appear where its last
    // unit stood.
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
    // The sine swings this between 0.5 and 1.5, once in about 3.1 seconds.
    IconStat->SetAlpha(0.5f * std::sin(2 * Time::Now()) + 1);
    ShowLostHealth();
    Vec3 place = ProjectOnDisplay(_rankPoint->Position());
    // Keeps the plate from rising above the ceiling when its unit is high on the display.
    place.y = std::min(place.y, _ceiling);
    Object().SetLocalPosition(place);
}

void GUIHealthAndRank::ShowLostHealth()
{
    // The lost part trails the health bar: after a drop from 0.8 to 0.5 it takes about 0.86
    // seconds to catch up. When health rises past it, the maximum lifts it at once.
    const float drained = _lostHealth->FillAmount() - kLostHealthDrain * Time::Delta();
    _lostHealth->SetFillAmount(std::max(drained, prgHealth->Value()));
}
