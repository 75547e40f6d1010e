/*
 * Lets the player edit their name, starting from the current one, and sends an acceptable result
 * to the server. Update checks the text every frame to enable or disable the OK button; the button
 * and the field's Submitted signal both end in btnOK_Clicked.
 */
#include "screens/system/account/WidgetChangeName.h"

#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "gui/GUIManager.h"
#include "gui/topbar/GUIFiller.h"
#include "link/PacketManager.h"

REGISTER_COMPONENT(WidgetChangeName);

namespace {

constexpr std::size_t kLongestName = 20;

} // namespace

void WidgetChangeName::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    inputName->SetValue(Game::Client.name);
    iconAvatar->SetSpriteName(GUIFiller::AvatarSprite(Game::Client.avatar_no));
}

void WidgetChangeName::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Link("inputName", inputName);
    layout.Link("iconAvatar", iconAvatar);
    layout.Link("btnOK", btnOK);
    layout.OnClick("btnOK", &WidgetChangeName::btnOK_Clicked);
    Listen(inputName->Submitted, [this] { btnOK_Clicked(); });
}

void WidgetChangeName::Update()
{
    CenteredPopup::Update();
    btnOK->SetInteractable(IsNameFit());
}

bool WidgetChangeName::IsNameFit() const
{
    // A name of nothing but marks would be stored empty.
    const std::string& name = inputName->Value();
    // The length is counted in code points, not bytes: 20 Persian letters take 40 bytes in UTF-8
    // and still fit, while a 21st is too many.
    return ToUtf32(name).size() <= kLongestName && !Trim(GUIManager::Unmark(name)).empty();
}

void WidgetChangeName::btnOK_Clicked()
{
    // Submitting from the field bypasses the disabled button, so the name is checked again here.
    if (!IsNameFit() || IsLeaving())
        return;
    PacketManager::ClientChangeName(inputName->Value());
    GUIManager::GoBacK();
    ZolmarAnalytics::AddTag(TAGS::profile_name, 1);
}
