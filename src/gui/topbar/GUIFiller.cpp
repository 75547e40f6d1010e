/*
 * Writes the profile in Game::Client to the labels of the top bar on the same object. Level, name
 * and avatar change only when their static methods are called, while money and gold are compared
 * with the profile on each update. Bind sets Me; without it the name and avatar still go out
 * through their signals.
 */
#include "gui/topbar/GUIFiller.h"

#include <cmath>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/ProgressBar.h"
#include "gui/text/GUIText.h"
#include "gui/topbar/GUITopContainer.h"

REGISTER_COMPONENT(GUIFiller);

namespace {

constexpr float kGlideSpeed = 10;
constexpr double kSnapDistance = 5;

void Glide(double& shown, int owned, Label& label)
{
    // With a frame of 0.02 s this covers 0.2 of the gap: from 0 towards 1000 it gives 200, then
    // 360. The clamp keeps a long frame from overshooting.
    shown += (owned - shown) * Clamp01(Time::Delta() * kGlideSpeed);
    // The steps shrink with the gap, so the last stretch is jumped to let the counter settle on
    // the exact amount.
    if (std::abs(shown - owned) < kSnapDistance)
        shown = owned;
    label.SetText(Format("{0:N0}", shown));
}

} // namespace

void GUIFiller::UpdateClientLevel()
{
    if (!Me)
        return;
    Me->_bar->lblClientLevel->SetText(Format("{0:N0}", Game::Client.level()));
    Me->_bar->prgLevel->SetValue(CommonDB::LevelPercent(Game::Client.xp));
}

void GUIFiller::UpdateClientName()
{
    const std::string name = GUIText::LangFix(Game::Client.name);
    if (Me)
        Me->_bar->lblClientName->SetText(name);
    ClientNameUpdated.emit(name);
}

void GUIFiller::UpdateClientAvatar()
{
    const std::string sprite = AvatarSprite(Game::Client.avatar_no);
    if (Me)
        Me->_bar->iconAvatar->SetSpriteName(sprite);
    ClientAvatarUpdated.emit(sprite);
}

std::string GUIFiller::AvatarSprite(int avatarNo)
{
    return Format(GameDic::tr(Dic::commander_av), avatarNo);
}

void GUIFiller::Bind(Binder& layout)
{
    Me = this;
    layout.Sibling(_bar);
}

void GUIFiller::Update()
{
    Glide(MoneyAmount, Game::Client.money, *_bar->lblMoney);
    Glide(GoldAmount, Game::Client.gold, *_bar->lblGold);
}
