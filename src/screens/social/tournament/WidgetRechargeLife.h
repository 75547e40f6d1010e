#pragma once

#include "gui/navigation/CenteredPopup.h"

class Label;

/// Offers a player who has no tournament life left one more, for gold or for a video.
class WidgetRechargeLife final : public CenteredPopup {
public:
    void SetData(std::string_view serializedData) override;

private:
    void Bind(Binder& layout) override;

    void btnSpendGold_Clicked();
    void btnShowVideo_Clicked();

    Ref<Label> lblGoldAmount;
};
