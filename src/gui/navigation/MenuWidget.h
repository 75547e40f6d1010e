#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "gui/navigation/Destinations.h"

/// The base of every screen: it plays queued shows and hides in real time, and hands the screen its data.
/// An override of any of these calls the base first.
class MenuWidget : public Component {
public:
    /// The data reaches SetData only when the screen was hidden. Ignored while another show heads the queue.
    virtual void Show(float delay, std::string_view serializedData);
    /// Ignored while another hide heads the queue.
    virtual void Hide();
    /// Splits the data at ";" into `widgetData`.
    virtual void SetData(std::string_view serializedData);
    virtual void UpdateGUIInfo();
    /// A show animation has ended.
    virtual void SettledDown() {}

    void ChangeBackSection(SECTION backSection);
    /// Hidden, or with nothing left to do but hide. Such a screen takes no touches.
    bool IsLeaving() const;
    /// One field of the data; empty when there are not that many.
    std::string_view DataField(std::size_t index) const;

    /// Raised by every UpdateGUIInfo. The menu tutorial listens.
    static inline Signal<> GUIInfoUpdated;

    /// From 0, hidden, to 1.
    float ShowPercent = 1;
    Curve ShowCurve, HideCurve;
    float AnimationTimeMultiplyer = 3;
    /// The real time at which the latest show starts.
    float StartTime = 0;
    bool LastStateIsShow = true;
    /// True for one frame each real second, once data has been set.
    bool UpdateOnSecond = false;
    std::vector<std::string> widgetData;
    bool IsShowing = false, IsHiding = false;

protected:
    void Bind(Binder& layout) override;
    void Update() override;

    bool DataWasSet = false;
    /// Keeps the second half of a double tap off the buttons that the first half brought up.
    bool ShieldsWhileShowing = false;
    /// Runs UpdateGUIInfo whenever `UpdateOnSecond` is raised.
    bool RefreshesEverySecond = false;

private:
    struct SHOW {
        bool Show = false;
        float StartTime = 0;
        std::string Data;
    };

    void Enqueue(SHOW request);
    void StepShow();
    void StepHide();
    float AnimationTime() const;
    void CountSeconds();

    std::deque<SHOW> ShowQueue;
    float SecondTimer = 0;
    /// The last request taken up was a show, so its data has been delivered.
    bool PrevStat = true;
    /// Lies over a leaving screen and swallows touches, so that a second tap never pays twice.
    Ref<SceneObject> _shield;
};
