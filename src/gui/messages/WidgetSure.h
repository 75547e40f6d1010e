#pragma once

#include "gui/navigation/CenteredPopup.h"

class Label;

/// Asks before gold is spent, and runs the purchase on Yes.
class WidgetSure final : public CenteredPopup {
public:
    using CenteredPopup::Show;
    static void Show(std::string_view header, std::string_view content, int goldAmount, Action callback);

    static inline Ref<WidgetSure> Me;

    Ref<Label> lblHeader, lblContent, lblAmount;

private:
    void Bind(Binder& layout) override;
    void btnYes_Clicked();

    Action _myCallback;
};
