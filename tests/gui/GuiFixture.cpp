/*
 * Brings up the sample interface for each test and finds its objects by path. The order in the
 * constructor matters: language, consent tag, scene, manager, and only then the home section.
 */
#include "gui/GuiFixture.h"

#include <stdexcept>

#include "core/analytics/ZolmarAnalytics.h"
#include "core/language/GameDic.h"
#include "engine/scene/Blueprint.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(RecordingScreen);

void RecordingScreen::SetData(std::string_view serializedData)
{
    MenuWidget::SetData(serializedData);
    received.emplace_back(serializedData);
}

GuiFixture::GuiFixture(EnumLangs language)
{
    // The language is stored as a preference, so the game is launched again to pick it up before
    // any screen exists.
    if (language != EnumLangs::En) {
        Preferences::SetString("override_lang", EnumName(language));
        Relaunch();
    }
    ZolmarAnalytics::SetTag(TAGS::gdpr_consent, 1);
    root = &Scene::Instantiate("screens/sample-interface");
    GUIManager::Init(*root->Get<GUIManager>());
    Settle();
    GUIManager::GoToSection(SECTION::Home);
    Settle();
}

SceneObject& GuiFixture::Find(std::string_view path) const
{
    if (SceneObject* object = root->Find(path))
        return *object;
    // A mistyped path fails with its own name instead of a null pointer.
    throw std::runtime_error("there is no " + std::string(path));
}

std::string GuiFixture::TextOf(std::string_view path) const
{
    return Find(path).Get<Label>()->Text();
}
