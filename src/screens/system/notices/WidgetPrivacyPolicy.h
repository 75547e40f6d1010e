#pragma once

#include "gui/navigation/CenteredPopup.h"

/// Asks for the player's consent. With the data "shop" it goes on to the shop once answered.
class WidgetPrivacyPolicy final : public CenteredPopup {
public:
    void Show(float delay, std::string_view serializedData) override;
    void SetData(std::string_view serializedData) override;
    void Hide() override;

private:
    void Bind(Binder& layout) override;

    void ShowDetails(bool shown);
    void Answer(bool consents);
    void btnMoreInfo_Clicked();
    void btnBack_Clicked();
    void btnFullPrivacyPolicy_Clicked();
    void btnAccept_Clicked();
    void btnDecline_Clicked();

    Ref<SceneObject> objFirstPage, objSecondPage;
    bool _wasAsked = false;
};
