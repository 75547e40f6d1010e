/*
 * Plays a banner for several kills by running `Percent` through three curves. ShowKills writes the
 * texts and sets `Percent` back to 0; Update then applies size, tilt and opacity and moves it on.
 * A new call during a running banner starts it over.
 */
#include "screens/battle/display/GUIKills.h"

#include <algorithm>

#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(GUIKills);

namespace {

constexpr int kFewestKills = 2;
constexpr float kSpeed = 0.35f;
constexpr float kPitchPerTitle = 0.06f;

} // namespace

void GUIKills::Bind(Binder& layout)
{
    layout.Link("lblKillText", lblKillText);
    layout.Link("lblKillNo", lblKillNo);
    layout.Link("lblKillPrize", lblKillPrize);
    layout.Sibling(_myWidget);
    _scale.Bind(layout, "curvScale", "adjScale");
    _opacity.Bind(layout, "curvOpacity", "adjOpacity");
    _rotation.Bind(layout, "curvRotation", "adjRotation");
}

void GUIKills::ShowKills(int killNo)
{
    // Two kills give title 0, three give title 1, and counts past the table keep its last title.
    // An empty table gives 0 as well, which the row check below catches.
    const int title = std::max(std::min(killNo - kFewestKills, CommonDB::Kills.Count() - 1), 0);
    lblKillNo->SetText(Format("x{0}", killNo));
    lblKillPrize->SetText(Format("+{0:N0}", killNo * CommonDB::BattleParams::MultiKillMoney));
    if (CommonDB::Kills.HasRow(title))
        lblKillText->SetText(GameDic::db(CommonDB::Kills[title]));
    Percent = 0;
    Object().SetActive(true);
    Audio::PlayInterfaceSound("stamp");
    Audio::PlayInterfaceSound("coins", 0.6f, 1 + kPitchPerTitle * static_cast<float>(title));
}

void GUIKills::Update()
{
    Object().SetLocalScale(_scale(Percent));
    Object().SetLocalEulerAngles({0, 0, _rotation(Percent)});
    _myWidget->SetAlpha(_opacity(Percent));
    // At 0.35 a second the curves reach 1 after about 2.9 seconds. The value isn't clamped and
    // goes on growing.
    Percent += Time::Delta() * kSpeed;
}
