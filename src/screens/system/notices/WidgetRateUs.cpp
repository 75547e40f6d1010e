/*
 * Collects a star rating and splits on it: the best one goes straight to the store, a lower one
 * enables Continue, which leads to a page for written feedback. The stars raise Changed, and
 * onStarsValue_Changed decides what follows. Three of the outcomes end in CloseWith, which stores
 * the answer in the rate_us tag before going back.
 */
#include "screens/system/notices/WidgetRateUs.h"

#include "core/analytics/ZolmarAnalytics.h"
#include "core/device/AndroidPlugin.h"
#include "core/language/GameDic.h"
#include "engine/scene/Binder.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "gui/GUIManager.h"
#include "gui/indicators/GUIRatingStars.h"
#include "link/PacketManager.h"

REGISTER_COMPONENT(WidgetRateUs);

namespace {

constexpr int kBestRating = 5;

} // namespace

void WidgetRateUs::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    // Clears the stars of an earlier visit. Continue is disabled after this, so the page opens
    // with nothing chosen.
    ratingStars->Object().Get<Slider>()->SetValue(0);
    btnContinue->SetInteractable(false);
    ShowFeedbackPage(false);
}

void WidgetRateUs::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Link("cntPage1", cntPage1);
    layout.Link("cntPage2", cntPage2);
    layout.Link("inputFeedBack", inputFeedBack);
    layout.Link("btnContinue", btnContinue);
    layout.Link("ratingStars", ratingStars);
    layout.OnClick("btnContinue", &WidgetRateUs::btnContinue_Clicked);
    layout.OnClick("btnSubmit", &WidgetRateUs::btnSubmit_Clicked);
    layout.OnClick("btnNever", &WidgetRateUs::btnNever_Clicked);
    Listen(ratingStars->Changed, [this] { onStarsValue_Changed(); });
}

void WidgetRateUs::onStarsValue_Changed()
{
    // The finger may still be sliding over the stars as the pop-up closes.
    if (IsLeaving())
        return;
    // Goes both ways: sliding back to no stars disables the button again.
    btnContinue->SetInteractable(ratingStars->rate > 0);
    // Acts without waiting for Continue: 4 stars only enable the button, while reaching 5 opens
    // the store and closes. Once the pop-up is leaving, further changes return early, so the store
    // is not opened again.
    if (ratingStars->rate == kBestRating) {
        AndroidPlugin::RateUs();
        CloseWith(Answer::SentToStore);
    }
}

void WidgetRateUs::btnSubmit_Clicked()
{
    // The stars from the first page are sent with the text, which may be empty.
    PacketManager::SupportSendFeedBack(ratingStars->rate, inputFeedBack->Value());
    GUIManager::ShowToast(GameDic::tr(Dic::thank_you), 2);
    CloseWith(Answer::FeedbackWritten);
}

void WidgetRateUs::ShowFeedbackPage(bool shown)
{
    cntPage1->SetActive(!shown);
    cntPage2->SetActive(shown);
}

// The tag is written first, so the answer is on record before the pop-up starts to close.
void WidgetRateUs::CloseWith(Answer answer)
{
    ZolmarAnalytics::SetTag(TAGS::rate_us, static_cast<int>(answer));
    GUIManager::GoBacK();
}

void WidgetRateUs::btnContinue_Clicked()
{
    ShowFeedbackPage(true);
}

void WidgetRateUs::btnNever_Clicked()
{
    CloseWith(Answer::Never);
}
