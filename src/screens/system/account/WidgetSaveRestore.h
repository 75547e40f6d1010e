#pragma once

#include "gui/navigation/CenteredPopup.h"

class InputField;
class Label;

/// Shows the code that restores this account elsewhere, and takes the code of another.
class WidgetSaveRestore final : public CenteredPopup {
public:
    void SetData(std::string_view serializedData) override;
    void UpdateGUIInfo() override;

private:
    void Bind(Binder& layout) override;
    void btnRestore_Clicked();

    Ref<Label> lblMyCode;
    Ref<InputField> inputCode;
};
