/*
 * Declares a pop-up with one input field and one redeem button.
 */
#pragma once

#include "gui/navigation/CenteredPopup.h"

class InputField;

/// Takes a gift code.
class WidgetGiftCode final : public CenteredPopup {
private:
    void Bind(Binder& layout) override;
    void btnRedeem_Clicked();

    Ref<InputField> inputCode;
};
