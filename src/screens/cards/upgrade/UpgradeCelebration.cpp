/*
 * Shows the upgraded card on a single shared panel that Bind registers in Me. Play fills the panel
 * while it is switched off, switches it on and starts Run, which holds it for a least time, then
 * waits for a tap or the time limit, fades it out and switches it off.
 */
#include "screens/cards/upgrade/UpgradeCelebration.h"

#include "core/database/UnitData.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "gui/cards/CardFace.h"
#include "screens/cards/upgrade/GUIUnitProp.h"
#include "screens/cards/upgrade/UnitProperties.h"

REGISTER_COMPONENT(UpgradeCelebration);

namespace {

constexpr float kFadeSeconds = 0.2f;

} // namespace

void UpgradeCelebration::Play(const UnitData& unit, int level, int xp)
{
    // Until a panel has been bound there is nothing to show, and the call does nothing.
    if (!Me)
        return;
    // Its clip and its sparks begin whenever it is switched on.
    Me->Object().SetActive(false);
    Me->Fill(unit, level, xp);
    Me->Object().SetActive(true);
    Me->StartCoroutine(Me->Run());
}

void UpgradeCelebration::Bind(Binder& layout)
{
    Me = this;
    layout.Link("Face", _face);
    layout.Link("iconNewRank", iconNewRank);
    layout.Link("lblNewLevel", lblNewLevel);
    layout.Link("lblXP", lblXP);
    layout.Link("Gains", _gains);
    layout.Field("leastTime", _leastTime);
    layout.Field("fullTime", _fullTime);
    layout.OnClick("btnSkip", [this] { _wasTapped = true; });
}

void UpgradeCelebration::Fill(const UnitData& unit, int level, int xp)
{
    _face->ShowUnit(unit, level);
    _face->HideRank();
    iconNewRank->SetSpriteName(Format(GameDic::tr(Dic::rank_icon), level));
    lblNewLevel->SetText(Format(GameDic::tr(Dic::my_level), level));
    lblXP->SetText(Format(GameDic::db("prop_xp"), xp));

    // The gains are taken from the level before: on reaching level 5, the rows for level 4 state
    // what level 5 added. Asking for the new level would give the gains of the one after it, and
    // none at the highest.
    std::vector<UnitPropertyText> grown = DescribeProperties(unit, level - 1);
    std::erase_if(grown, [](const UnitPropertyText& property) { return property.gain.empty(); });
    GUIUnitProp::ShowAll(_gains, grown, true);
}

Routine UpgradeCelebration::Run()
{
    Widget* panel = Object().Get<Widget>();
    // The fade of an earlier run leaves the panel transparent, so it is made opaque again.
    panel->SetAlpha(1);
    const float end = Time::RealNow() + _fullTime;
    co_await RealSeconds{_leastTime};
    // The flag is cleared only after the least time, so earlier taps do not count. With times of 1
    // and 4 seconds, the panel then waits up to 3 more.
    for (_wasTapped = false; !_wasTapped && Time::RealNow() < end;)
        co_await NextFrame{};

    Routine fading = Tween(kFadeSeconds, Ease::Linear, [panel](float share) { panel->SetAlpha(1 - share); });
    co_await fading;
    Object().SetActive(false);
}
