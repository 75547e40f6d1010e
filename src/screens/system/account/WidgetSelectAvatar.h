/*
 * Declares a pop-up that holds a row of portraits and the one indicator they share.
 */
#pragma once

#include <vector>

#include "gui/navigation/CenteredPopup.h"

class GUIAvatar;
class GUIAvatarIndic;

/// Lets the player choose among the commanders' portraits.
class WidgetSelectAvatar final : public CenteredPopup {
public:
    void SetData(std::string_view serializedData) override;

private:
    void Bind(Binder& layout) override;
    void Awake() override;
    void btnOk_Clicked();

    Ref<GUIAvatarIndic> AvatarIndicator;
    // The position in this list is the avatar number given to each portrait.
    std::vector<Ref<GUIAvatar>> Avatars;
};
