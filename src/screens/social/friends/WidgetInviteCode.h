#pragma once

#include "gui/navigation/CenteredPopup.h"

class Label;

/// Shows the player's invitation code and what an invitation is worth. No server redeems one, so Redeem only closes it.
class WidgetInviteCode final : public CenteredPopup {
public:
    void SetData(std::string_view serializedData) override;

private:
    void Bind(Binder& layout) override;

    void btnRedeem_Clicked();

    Ref<Label> lblMyCode, lblMainContent;
};
