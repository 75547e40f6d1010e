/*
 * Shows one entry of CommonDB::OurGames at a time and pays gold once for a game found installed.
 * ItemIndex says which entry is on show; the arrows move it through Turn, which redraws by way of
 * UpdateGUIInfo. The buttons depend on the prize, on a tag stored per Bundle and on whether the
 * game is installed. That last answer and the picture both arrive through callbacks.
 */
#include "screens/system/notices/WidgetOurGames.h"

#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/audio/AudioManager.h"
#include "core/database/CommonDB.h"
#include "core/device/AndroidPlugin.h"
#include "core/device/PictureCache.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureWidget.h"
#include "gui/GUIManager.h"
#include "link/PacketManager.h"

REGISTER_COMPONENT(WidgetOurGames);

namespace {

bool IsPrizeTaken(const OurGameData& game)
{
    // The tag is kept per Bundle, so each game has its own record, and a missing one reads as 0,
    // not yet taken.
    return ZolmarAnalytics::GetTag(TAGS::ARG0, 0, game.Bundle) != 0;
}

// Gold and tag change in the same call, so a second answer for the same game finds the tag set and
// pays nothing.
void PayPrize(const OurGameData& game)
{
    // A negative prize counts as 0 and can never take gold away.
    Game::Client.gold += std::max(game.Prize, 0);
    PacketManager::ClientUpdate({"gold"});
    ZolmarAnalytics::SetTag(TAGS::ARG0, 1, game.Bundle);
    GUIManager::GoBacK();
    AudioManager::PlayCoinSound();
}

} // namespace

void WidgetOurGames::UpdateGUIInfo()
{
    CenteredPopup::UpdateGUIInfo();
    const OurGameData* game = Entry();
    // A prize is on offer only while it is above 0 and its tag is unset. Once taken, the entry
    // shows as installed without asking the device.
    const bool offersPrize = game && game->Prize > 0 && !IsPrizeTaken(*game);
    btnInstallPrize->SetActive(offersPrize);
    // Stays off until the device has answered below, and only an entry without a prize can turn it
    // on.
    btnInstall->SetActive(false);
    objInstalled->SetActive(game && game->Prize > 0 && !offersPrize);
    if (!game)
        return;

    lblName->SetText(game->Name);
    lblPrize->SetText(Format("+{0:N0}", game->Prize));
    LoadTexture(game->ImagePath);
    if (offersPrize) {
        AndroidPlugin::CheckInstalledProgram(game->Bundle, Guard([this](bool installed) {
                                                 lblInstall->SetText(
                                                     GameDic::tr(installed ? Dic::get_prize : Dic::install_get_prize));
                                             }));
    } else if (game->Prize <= 0) {
        // Without a prize there is nothing to claim, so the answer picks between the installed
        // mark and the plain install button.
        AndroidPlugin::CheckInstalledProgram(
            game->Bundle, Guard([this](bool installed) { (installed ? objInstalled : btnInstall)->SetActive(true); }));
    }
}

void WidgetOurGames::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Link("texMain", texMain);
    layout.Link("lblName", lblName);
    layout.Link("lblPrize", lblPrize);
    layout.Link("lblInstall", lblInstall);
    layout.Link("waiting", waiting);
    layout.Link("btnInstallPrize", btnInstallPrize);
    layout.Link("btnInstall", btnInstall);
    layout.Link("objInstalled", objInstalled);
    layout.OnClick("Right", &WidgetOurGames::Right_Clicked);
    layout.OnClick("Left", &WidgetOurGames::Left_Clicked);
    layout.OnClick("btnInstall", &WidgetOurGames::btnInstall_Clicked);
    layout.OnClick("btnInstallPrize", &WidgetOurGames::btnInstall_Clicked);
    layout.OnClick("texMain", &WidgetOurGames::texMain_Clicked);
    // Outside the pop-up they could be tapped while it is closed, with no game on show.
    for (const SceneObject* button : {&*btnInstall, &*btnInstallPrize}) {
        if (!button->IsInside(Object()))
            layout.Fail(Format("the install button '{0}' lies outside the pop-up", button->Name()));
    }
}

void WidgetOurGames::Turn(int entries)
{
    // At least 1, so that an empty list does not lead to a division by zero.
    const int count = std::max(CommonDB::OurGames.Count(), 1);
    // Adding count keeps the left side from going negative: with 5 games, left from 0 gives (0 + 5
    // - 1) % 5 = 4, and right from 4 gives (4 + 5 + 1) % 5 = 0.
    ItemIndex = (ItemIndex + count + entries) % count;
    UpdateGUIInfo();
}

// Serves both install buttons. The first tap on a missing game opens its page; a tap once it is
// installed pays the prize.
void WidgetOurGames::btnInstall_Clicked()
{
    // The dereference relies on UpdateGUIInfo, which turns both install buttons off when there is
    // no entry. The entry is copied because the callback may run after the player has turned to
    // another game.
    const OurGameData game = *Entry();
    AndroidPlugin::CheckInstalledProgram(game.Bundle, [game](bool installed) {
        if (!installed)
            AndroidPlugin::ShowApp(game.Bundle, "");
        else if (!IsPrizeTaken(game))
            PayPrize(game);
    });
}

void WidgetOurGames::texMain_Clicked()
{
    if (const OurGameData* game = Entry())
        AndroidPlugin::ShowApp(game->Bundle, "");
}

void WidgetOurGames::LoadTexture(const std::string& imagePath)
{
    waiting->SetActive(true);
    // The index is captured with the request. If the player turns from 2 to 3 before picture 2
    // arrives, it is dropped, and the waiting sign stays on for picture 3.
    FetchPicture(imagePath, Guard([this, index = ItemIndex](std::shared_ptr<const Image> picture) {
                     if (index != ItemIndex)
                         return;
                     // A failed download leaves the texture as it was, but the waiting sign still
                     // goes off.
                     if (picture)
                         texMain->SetImage(*picture);
                     waiting->SetActive(false);
                 }));
}

const OurGameData* WidgetOurGames::Entry() const
{
    // The pointer leads into the database's own table, so it is used at once or its row copied,
    // not stored.
    return CommonDB::OurGames.HasRow(ItemIndex) ? &CommonDB::OurGames[ItemIndex] : nullptr;
}

void WidgetOurGames::Right_Clicked()
{
    Turn(1);
}

void WidgetOurGames::Left_Clicked()
{
    Turn(-1);
}
