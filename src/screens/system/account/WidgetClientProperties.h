/*
 * Declares the profile pop-up: its labels, avatar sprite, two sliders and language items are held
 * as references, and the private methods cover the volumes, sharing the player's id and choosing a
 * language.
 */
#pragma once

#include <string>
#include <vector>

#include "core/language/AppStore.h"
#include "gui/navigation/CenteredPopup.h"

class GUILanguageMenuItem;
class Label;
class Slider;
class Sprite;

/// The player's profile, with the volumes, the language and the ways to rename, invite and restore.
class WidgetClientProperties final : public CenteredPopup {
public:
    void SetData(std::string_view serializedData) override;
    void UpdateGUIInfo() override;
    void Hide() override;

private:
    void Bind(Binder& layout) override;

    void UpdateAudioVolume();
    void btnSharePlayerID_clicked();
    void cmbLang_clicked();
    void SelectLang(const std::string& langText, EnumLangs lang);
    // Returns a reference, so it has no way to report that no item matches; menuItems needs an
    // entry for the language in use.
    const GUILanguageMenuItem& CurrentLanguageItem() const;

    Ref<Sprite> iconAvatar;
    Ref<Label> lblClientName, lblClientID, lblLevel, lblTrophy, lblLang;
    Ref<Slider> sldrAudio, sldrMusic;
    Ref<SceneObject> tranIndex, objMenu, objLanguage;
    std::vector<Ref<GUILanguageMenuItem>> menuItems;
};
