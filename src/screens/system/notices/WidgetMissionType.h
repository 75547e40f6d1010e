/*
 * Declares a pop-up with a single button and no state.
 */
#pragma once

#include "gui/navigation/CenteredPopup.h"

/// Offers the campaign.
class WidgetMissionType final : public CenteredPopup {
private:
    void Bind(Binder& layout) override;
    void btnCampain_Clicked();
};
