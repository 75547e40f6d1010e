/*
 * Declares the rename pop-up, which fills its field when given data and checks the typed name
 * while it is open.
 */
#pragma once

#include "gui/navigation/CenteredPopup.h"

class Button;
class InputField;
class Sprite;

/// Asks for the player's new name.
class WidgetChangeName final : public CenteredPopup {
public:
    void SetData(std::string_view serializedData) override;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    bool IsNameFit() const;
    void btnOK_Clicked();

    Ref<InputField> inputName;
    Ref<Sprite> iconAvatar;
    Ref<Button> btnOK;
};
