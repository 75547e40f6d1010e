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
    ShowDetails(false);
}

void WidgetPrivacyPolicy::Hide()
{
    CenteredPopup::Hide();
    // The menu tutorial has been waiting for this question to be over.
    if (ZolmarAnalytics::GetTag(TAGS::tut_steps, -1) == 1)
        ZolmarAnalytics::SetTag(TAGS::tut_steps, 2);
}

void WidgetPrivacyPolicy::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Link("objFirstPage", objFirstPage);
    layout.Link("objSecondPage", objSecondPage);
    layout.OnClick("btnMoreInfo", [this] { ShowDetails(true); });
    layout.OnClick("btnBack", [this] { ShowDetails(false); });
    layout.OnClick("btnFullPrivacyPolicy", [] { Platform::Current().OpenUrl(GameDic::Store.PrivacyPolicyURL); });
    layout.OnClick("btnAccept", [this] { Answer(true); });
    layout.OnClick("btnDecline", [this] { Answer(false); });
}

void WidgetPrivacyPolicy::ShowDetails(bool shown)
{
    objFirstPage->SetActive(!shown);
    objSecondPage->SetActive(shown);
}

void WidgetPrivacyPolicy::Answer(bool consents)
{
    ZolmarAnalytics::SetTag(TAGS::gdpr_consent, consents ? 1 : 0);
    GUIManager::GoBacK();
    if (DataField(0) == "shop")
        GUIManager::ShowPopup(POPUP::Shop);
}
