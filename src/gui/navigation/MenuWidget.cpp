/*
 * Plays a screen in and out from a queue of requests. Show and Hide add to it; Update steps the
 * front one, and StepShow or StepHide turns its curve into ShowPercent and removes it at the end.
 * Derived screens apply ShowPercent after the base update. LastStateIsShow is the last finished
 * state and the queue is what is still to come, so the two together tell whether a screen is
 * leaving.
 */
#include "gui/navigation/MenuWidget.h"

#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "gui/GUIManager.h"

namespace {

/// An animation is over once it is this near to its end.
constexpr float kShownAbove = 0.99f, kHiddenBelow = 0.01f;

} // namespace

void MenuWidget::Show(float delay, std::string_view serializedData)
{
    if (!ShowQueue.empty() && ShowQueue.front().Show)
        return;
    // The start is fixed at the request, so time spent waiting behind a running hide already
    // counts towards this show.
    StartTime = Time::RealNow() + delay;
    Enqueue({true, StartTime, std::string(serializedData)});
    Object().SetActive(true);
}

void MenuWidget::Hide()
{
    // A screen that is switched off cannot take a hide from its queue, and that one would swallow the next.
    const bool isHiddenOrHiding = ShowQueue.empty() ? !LastStateIsShow : !ShowQueue.front().Show;
    if (!isHiddenOrHiding)
        Enqueue({false, Time::RealNow(), ""});
}

void MenuWidget::SetData(std::string_view serializedData)
{
    widgetData = Split(serializedData, ';');
    DataWasSet = true;
}

void MenuWidget::UpdateGUIInfo()
{
    GUIInfoUpdated.emit();
}

void MenuWidget::ChangeBackSection(SECTION backSection)
{
    if (!GUIManager::Me)
        return;
    for (SectionStruct* record : GUIManager::Me->SectionStructs) {
        if (record->SectionWidget == this)
            record->BackSection = backSection;
    }
}

bool MenuWidget::IsLeaving() const
{
    return ShowQueue.empty() ? !LastStateIsShow : !ShowQueue.back().Show;
}

std::string_view MenuWidget::DataField(std::size_t index) const
{
    return index < widgetData.size() ? std::string_view(widgetData[index]) : std::string_view();
}

void MenuWidget::Bind(Binder& layout)
{
    // The shared curves are the defaults, which the layout's fields can replace.
    ShowCurve = DataFiles::Find("curves", "screen-show").As<Curve>();
    HideCurve = DataFiles::Find("curves", "screen-hide").As<Curve>();
    layout.Field("ShowCurve", ShowCurve);
    layout.Field("HideCurve", HideCurve);
    layout.Field("AnimationTimeMultiplyer", AnimationTimeMultiplyer);
    layout.LinkIfPresent("Touch Shield", _shield);
}

void MenuWidget::Update()
{
    // The object goes off only in an update that finds the queue empty, one after the hide ended,
    // so derived screens have applied a ShowPercent of 0 by then.
    if (!ShowQueue.empty() && ShowQueue.front().Show)
        StepShow();
    else if (!ShowQueue.empty())
        StepHide();
    else if (!LastStateIsShow)
        Object().SetActive(false);
    CountSeconds();
    if (UpdateOnSecond && RefreshesEverySecond)
        UpdateGUIInfo();
}

void MenuWidget::Enqueue(SHOW request)
{
    ShowQueue.push_back(std::move(request));
    SetActive(_shield, IsLeaving() || (ShieldsWhileShowing && !LastStateIsShow));
}

void MenuWidget::StepShow()
{
    if (!PrevStat) {
        SetData(ShowQueue.front().Data);
        UpdateGUIInfo();
        PrevStat = true;
    }
    // Already shown, so there is nothing to play. PrevStat is still true unless a hide came
    // between, and then the new data is dropped too.
    if (LastStateIsShow) {
        ShowQueue.pop_front();
        return;
    }

    ShowPercent = ShowCurve(AnimationTime());
    IsShowing = true;
    IsHiding = false;
    if (ShowPercent > kShownAbove) {
        ShowQueue.pop_front();
        IsShowing = false;
        ShowPercent = 1;
        LastStateIsShow = true;
        // IsLeaving reads the queue and LastStateIsShow, so both are settled first. A hide that
        // waits behind this show keeps the shield up.
        SetActive(_shield, IsLeaving());
        SettledDown();
    }
}

void MenuWidget::StepHide()
{
    PrevStat = false;
    if (!LastStateIsShow) {
        ShowQueue.pop_front();
        return;
    }

    IsHiding = true;
    ShowPercent = 1 - HideCurve(AnimationTime());
    if (ShowPercent < kHiddenBelow) {
        ShowQueue.pop_front();
        ShowPercent = 0;
        LastStateIsShow = false;
    }
}

float MenuWidget::AnimationTime() const
{
    // Negative until a delayed show is due: with a multiplier of 3 and half a second to go, it is
    // -1.5.
    return AnimationTimeMultiplyer * (Time::RealNow() - ShowQueue.front().StartTime);
}

void MenuWidget::CountSeconds()
{
    SecondTimer += Time::RealDelta();
    UpdateOnSecond = SecondTimer >= 1 && DataWasSet;
    // The excess over a second is dropped, so the beats come slightly more than a second apart.
    if (SecondTimer >= 1)
        SecondTimer = 0;
}
