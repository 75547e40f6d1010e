/*
 * Shows the player's profile and lets them set the volumes, share their code and choose a
 * language. SetData loads the stored volumes into the sliders, moving a slider applies both
 * volumes at once, and Hide stores them. UpdateGUIInfo fills in the player's details, and two
 * signals from GUIFiller update the name and portrait between refreshes. Choosing a menu entry
 * stores the language and reloads the dictionary.
 */
#include "screens/system/account/WidgetClientProperties.h"

#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/audio/AudioManager.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Slider.h"
#include "gui/GUIManager.h"
#include "gui/messages/WidgetSplashScreen.h"
#include "gui/topbar/GUIFiller.h"
#include "screens/system/account/GUILanguageMenuItem.h"
#include "screens/system/account/PlayerCode.h"

REGISTER_COMPONENT(WidgetClientProperties);

namespace {

/// Behind the splash screen every pop-up is hidden once, with its sliders not yet set.
bool IsPastSplashScreen()
{
    // A splash screen that does not exist yet counts as not past.
    return WidgetSplashScreen::Me && !WidgetSplashScreen::Me->Object().ActiveInHierarchy();
}

} // namespace

void WidgetClientProperties::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    // Set silently, or the first slider's change would run UpdateAudioVolume while the second
    // still held its old value. A volume that was never stored starts at 1.
    sldrAudio->SetValueSilently(ZolmarAnalytics::GetTag(TAGS::audio_volume, 1.0f));
    sldrMusic->SetValueSilently(ZolmarAnalytics::GetTag(TAGS::music_volume, 1.0f));
    lblLang->SetText(CurrentLanguageItem().Name());
    // Elsewhere the store decides the language.
    objLanguage->SetActive(GameDic::Store.Region == MarketRegion::World);
    objMenu->SetActive(false);
}

void WidgetClientProperties::UpdateGUIInfo()
{
    CenteredPopup::UpdateGUIInfo();
    const GameClient& client = Game::Client;
    iconAvatar->SetSpriteName(GUIFiller::AvatarSprite(client.avatar_no));
    lblClientName->SetText(GUIManager::LangFix(client.name));
    lblClientID->SetText(MyInvitationCode());
    lblTrophy->SetText(Format(GameDic::tr(Dic::my_trophy_2), client.trophy));
    lblLevel->SetText(Format(GameDic::tr(Dic::my_level), client.level()));
}

void WidgetClientProperties::Hide()
{
    CenteredPopup::Hide();
    // Saving at that moment would replace the stored volumes with those of sliders that were never
    // set.
    if (!IsPastSplashScreen())
        return;
    ZolmarAnalytics::SetTag(TAGS::audio_volume, sldrAudio->Value());
    ZolmarAnalytics::SetTag(TAGS::music_volume, sldrMusic->Value());
}

void WidgetClientProperties::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Link("iconAvatar", iconAvatar);
    layout.Link("lblClientName", lblClientName);
    layout.Link("lblClientID", lblClientID);
    layout.Link("lblLevel", lblLevel);
    layout.Link("lblTrophy", lblTrophy);
    layout.Link("lblLang", lblLang);
    layout.Link("sldrAudio", sldrAudio);
    layout.Link("sldrMusic", sldrMusic);
    layout.Link("tranIndex", tranIndex);
    layout.Link("objMenu", objMenu);
    layout.Link("objLanguage", objLanguage);
    layout.Link("menuItems", menuItems);

    layout.OnClick("btnSharePlayerID", &WidgetClientProperties::btnSharePlayerID_clicked);
    layout.OnClick("cmbLang", &WidgetClientProperties::cmbLang_clicked);
    layout.OnClick("objMenu", [this] { objMenu->SetActive(false); });
    // The lambda copies the item pointer, so each listener keeps its own entry after the loop has
    // moved on.
    for (GUILanguageMenuItem* item : menuItems)
        Listen(item->Chosen, [this, item] { SelectLang(item->Name(), item->enumLang); });
    for (Slider* slider : {sldrAudio, sldrMusic})
        Listen(slider->Changed, [this] { UpdateAudioVolume(); });
    Listen(GUIFiller::ClientNameUpdated, [this](const std::string& name) { lblClientName->SetText(name); });
    Listen(GUIFiller::ClientAvatarUpdated, [this](const std::string& sprite) { iconAvatar->SetSpriteName(sprite); });
}

void WidgetClientProperties::UpdateAudioVolume()
{
    // Sliders that are not yet set must not change the volume that is playing.
    if (!IsPastSplashScreen())
        return;
    AudioManager::MasterAduioVolume = sldrAudio->Value();
    AudioManager::MasterMusicVolume = sldrMusic->Value();
    AudioManager::UpdateAudioVolume();
}

void WidgetClientProperties::btnSharePlayerID_clicked()
{
    ShareInvitationCode();
}

void WidgetClientProperties::cmbLang_clicked()
{
    objMenu->SetActive(true);
    // Places the marker on the entry of the language in use.
    tranIndex->SetPosition(CurrentLanguageItem().Object().Position());
}

void WidgetClientProperties::SelectLang(const std::string& langText, EnumLangs lang)
{
    // The choice is stored by its enum name, so it does not depend on the order of the
    // enumeration.
    Preferences::SetString("override_lang", EnumName(lang));
    lblLang->SetText(langText);
    // CurrentLanguageItem compares with overrideLang, so the menu marks the new choice the next
    // time it opens.
    GameDic::systemLang = GameDic::overrideLang = lang;
    // The dictionary is loaded again before the toast's text is looked up below.
    GameDic::Init();
    objMenu->SetActive(false);
    GUIManager::ShowToast(GameDic::tr(Dic::restart_to_take_effect), 3);
}

const GUILanguageMenuItem& WidgetClientProperties::CurrentLanguageItem() const
{
    for (const GUILanguageMenuItem* item : menuItems) {
        if (item->enumLang == GameDic::overrideLang)
            return *item;
    }
    // A language with no entry of its own, such as one never chosen, is shown as the first entry,
    // so the menu must not be empty.
    return *menuItems.at(0);
}
