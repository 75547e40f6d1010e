/*
 * Asks for consent on a first page, with details on a second, and stores the answer as a tag. Both
 * answers run through Answer, which records, closes and may go on to the shop. Hide also moves the
 * menu tutorial from step 1 to step 2, which is why Show notes that the question has been put.
 */
#include "screens/system/notices/WidgetPrivacyPolicy.h"

#include "core/analytics/ZolmarAnalytics.h"
#include "core/language/GameDic.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Binder.h"
#include "gui/GUIManager.h"

REGISTER_COMPONENT(WidgetPrivacyPolicy);

void WidgetPrivacyPolicy::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    // Opening again starts from the first page, whichever was left showing.
    ShowDetails(false);
}

void WidgetPrivacyPolicy::Show(float delay, std::string_view serializedData)
{
    CenteredPopup::Show(delay, serializedData);
    // Never cleared again, so later hides also count as coming after the question.
    _wasAsked = true;
}

void WidgetPrivacyPolicy::Hide()
{
    CenteredPopup::Hide();
    // The menu tutorial has been waiting for the question to be over, answered or closed. The hide that every screen
    // takes at start-up comes before the question was ever asked, and leaves it waiting.
    if (_wasAsked && ZolmarAnalytics::GetTag(TAGS::tut_steps, -1) == 1)
        ZolmarAnalytics::SetTag(TAGS::tut_steps, 2);
}

void WidgetPrivacyPolicy::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Link("objFirstPage", objFirstPage);
    layout.Link("objSecondPage", objSecondPage);
    layout.OnClick("btnMoreInfo", &WidgetPrivacyPolicy::btnMoreInfo_Clicked);
    layout.OnClick("btnBack", &WidgetPrivacyPolicy::btnBack_Clicked);
    layout.OnClick("btnFullPrivacyPolicy", &WidgetPrivacyPolicy::btnFullPrivacyPolicy_Clicked);
    layout.OnClick("btnAccept", &WidgetPrivacyPolicy::btnAccept_Clicked);
    layout.OnClick("btnDecline", &WidgetPrivacyPolicy::btnDecline_Clicked);
}

// The two pages are switched together, so exactly one is active.
void WidgetPrivacyPolicy::ShowDetails(bool shown)
{
    objFirstPage->SetActive(!shown);
    objSecondPage->SetActive(shown);
}

void WidgetPrivacyPolicy::Answer(bool consents)
{
    // A refusal is stored as 0 and an acceptance as 1, before the pop-up is told to close.
    ZolmarAnalytics::SetTag(TAGS::gdpr_consent, consents ? 1 : 0);
    GUIManager::GoBacK();
    // The shop is opened after GoBacK, so that the step back applies to this pop-up and not to the
    // shop. It opens after a refusal too.
    if (DataField(0) == "shop")
        GUIManager::ShowPopup(POPUP::Shop);
}

void WidgetPrivacyPolicy::btnMoreInfo_Clicked()
{
    ShowDetails(true);
}

void WidgetPrivacyPolicy::btnBack_Clicked()
{
    ShowDetails(false);
}

void WidgetPrivacyPolicy::btnFullPrivacyPolicy_Clicked()
{
    Platform::Current().OpenUrl(GameDic::Store.PrivacyPolicyURL);
}

void WidgetPrivacyPolicy::btnAccept_Clicked()
{
    Answer(true);
}

void WidgetPrivacyPolicy::btnDecline_Clicked()
{
    Answer(false);
}
