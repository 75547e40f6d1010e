#pragma once

#include "gui/navigation/CenteredPopup.h"

class Label;

/// Tells the player something. Its data is "header;text".
class WidgetInfo final : public CenteredPopup {
public:
    void SetData(std::string_view serializedData) override;

private:
    void Bind(Binder& layout) override;
    void btnOK_Clicked();

    Ref<Label> lblHeader, lblContent;
};
