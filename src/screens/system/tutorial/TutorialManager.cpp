/*
 * Runs a tutorial that darkens the screen around one object at a time and lets only that object's
 * action through. The tut_steps tag holds the progress, and NextStep looks up the step with that
 * number. OnUpdateGUIInfo, called by a signal and a timer, schedules a step once its target is on
 * screen; ShowStep shows it after a delay. A tap fades the overlay out, advances the tag and runs
 * the step's callback. Until the overlay has gone, no other step is scheduled.
 */
#include "screens/system/tutorial/TutorialManager.h"

#include "core/analytics/ZolmarAnalytics.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/motion/GUIPosRotScale.h"
#include "gui/text/GUITypeWrite.h"
#include "screens/cards/WidgetCards.h"
#include "screens/cards/upgrade/WidgetCardUpgrade.h"

REGISTER_COMPONENT(TutorialManager);

namespace {

/// The spotlight's scale before it has closed in.
constexpr float kOpenScale = 5;
/// Any lower, and the hand points from above so as to stay on screen.
constexpr float kLowestForHandBelow = -270;
// Easing only approaches 0, so the overlay is switched off once the spotlight's alpha falls below
// this.
constexpr float kInvisible = 0.05f;
constexpr float kSecondsBeforeHand = 2;
constexpr float kSecondsBetweenLooks = 0.5f;

// stepNo, Pos and Message must be given; everything else falls back to the defaults of Step, and
// resumeAt to the step's own number.
TutorialManager::Step ReadStep(const DataNode& node)
{
    const TutorialManager::Step usual;
    return {
        .stepNo = node.Require("stepNo").As<int>(),
        .resumeAt = node.Get("resumeAt", node["stepNo"].As<int>()),
        .Pos = node.Require("Pos").Text(),
        .Scale = node.Get("Scale", usual.Scale),
        .Alpha = node.Get("Alpha", usual.Alpha),
        .InvokeDelay = node.Get("InvokeDelay", usual.InvokeDelay),
        .Message = node.Require("Message").Text(),
        .AssistantPos = node.Get("AssistantPos", usual.AssistantPos),
        .showSection = node.Get("showSection", usual.showSection),
        .showPopup = node.Get("showPopup", usual.showPopup),
        .callback = node.Get("callback", usual.callback),
    };
}

Vec2 CentreOf(const SceneObject& target)
{
    // A widget's position need not be its middle, so its box is used where there is one.
    const Widget* widget = target.Get<Widget>();
    return widget ? widget->CanvasBox().Center() : Vec2(target.Position());
}

/// A spotlight on a card that has been scrolled away could never be tapped, and nothing else can while it is on.
bool IsInReach(const SceneObject* target)
{
    return target && Canvas::Bounds().Contains(CentreOf(*target));
}

// Any callback value not handled here does nothing; the step then only explains.
void RunCallback(TutorialManager::Callback callback, const SceneObject& target)
{
    using enum TutorialManager::Callback;
    if (callback == ShowTutorialCard) {
        GUIManager::Section<WidgetCards>()->btnTutorialCard_clicked();
    } else if (callback == UpgradeAndGoHome) {
        GUIManager::Popup<WidgetCardUpgrade>()->btnUpgrade_Tut_Clicked();
    } else if (callback == Click) {
        // The target may be a container, so its children are searched too, and the first running
        // button gets the click. If none runs, nothing happens.
        const std::vector<Button*> buttons = target.GetAllInChildren<Button>();
        if (const auto button = std::ranges::find_if(buttons, &Button::IsRunning); button != buttons.end())
            (*button)->Clicked.emit();
    }
}

} // namespace

void TutorialManager::Init()
{
    Me = this;
    // Sets the resting targets; copying the scale and clearing both alphas then starts the overlay
    // at rest, with no fade on launch.
    FadeOut();
    _scale = _desScale;
    texMain->SetAlpha(0);
    panelMain->SetAlpha(0);
    iconHand->Init(0, true);
    SetActive(panelMain, false);
    // Goes back to where an interrupted lesson can start again: if step 5 has resumeAt 3, a start
    // at 5 sets the tag to 3. A step without resumeAt stays where it is.
    if (const Step* next = NextStep())
        ZolmarAnalytics::SetTag(TAGS::tut_steps, next->resumeAt);
    // Not every screen refreshes itself, and a step may be waiting for a pop-up or a chest to close.
    InvokeRepeating(1, kSecondsBetweenLooks, OnUpdateGUIInfo);
}

void TutorialManager::OnUpdateGUIInfo()
{
    // Skips while a step is waiting out its delay or the overlay is still up, so repeated signals
    // cannot schedule a step twice.
    if (Me && !Me->_invokingSth && !HoldsScreen())
        Me->ScheduleStep();
}

bool TutorialManager::HoldsScreen()
{
    return Me && Me->panelMain->Object().ActiveInHierarchy();
}

void TutorialManager::Bind(Binder& layout)
{
    layout.Link("texMain", texMain);
    layout.Link("panelMain", panelMain);
    layout.Link("assistant", assistant);
    layout.Link("handHolder", handHolder);
    layout.Link("lblMessage", lblMessage);
    layout.Link("iconHand", iconHand);
    layout.Field("speed", speed);
    // NextStep hands out pointers into this list, so it must not grow or shrink once steps are
    // being shown.
    for (const DataNode& step : layout.Setting("steps").Items())
        steps.push_back(ReadStep(step));
    layout.OnClick("btnMain", &TutorialManager::btnMain_clicked);
    // Outside the overlay, the button could be tapped while a step waits to be shown, before it has a target.
    Ref<SceneObject> button;
    layout.Link("btnMain", button);
    if (!button->IsInside(panelMain->Object()))
        layout.Fail(Format("'{0}' lies outside '{1}'", button->Name(), panelMain->Object().Name()));
    Listen(MenuWidget::GUIInfoUpdated, OnUpdateGUIInfo);
}

void TutorialManager::Update()
{
    if (!HoldsScreen())
        return;
    // An invitation or a lost link can take the screen away from under the spotlight.
    if (_step && (TargetOf(*_step) != _target || !IsInReach(_target)))
        FadeOut();
    if (_step) {
        const Vec3 centre(CentreOf(*_target), 0);
        // Set again each frame, so the spotlight and the hand follow a target that moves.
        texMain->Object().SetPosition(centre);
        handHolder->SetPosition(centre);
        // At a height of -300 the scale is -1 and the hand is flipped; at -200 it stays 1.
        handHolder->SetLocalScale({1, centre.y < kLowestForHandBelow ? -1 : 1, 1});
    }

    const float fraction = Time::RealDelta() * speed;
    _scale = Lerp(_scale, _desScale, fraction);
    texMain->Object().SetLocalScale(_scale);
    texMain->SetAlpha(Lerp(texMain->Alpha(), _desTexAlpha, fraction));
    panelMain->SetAlpha(Lerp(panelMain->Alpha(), _desAlpha, fraction));
    // Waits for the fade to finish. Switching the panel off is what lets OnUpdateGUIInfo schedule
    // the next step.
    if (!_step && texMain->Alpha() < kInvisible)
        SetActive(panelMain, false);
}

void TutorialManager::ScheduleStep()
{
    const Step* next = NextStep();
    // Only presence is checked here; whether the target is within the canvas is left to ShowStep,
    // as it may still be moving into place.
    if (!next || !TargetOf(*next))
        return;
    _step = next;
    _invokingSth = true;
    Invoke(_step->InvokeDelay, [this] { ShowStep(); });
}

// Null means the step cannot be shown now, and a later look tries again. A chest being opened
// blocks every step.
SceneObject* TutorialManager::TargetOf(const Step& step)
{
    const GUIManager& navigator = *GUIManager::Me;
    if (navigator.OpeningChestEffect && navigator.OpeningChestEffect->ActiveInHierarchy())
        return nullptr;
    // A step in a pop-up needs that pop-up and ignores the section. A step with no pop-up needs
    // its section and nothing open over it.
    const bool isOnSection = step.showPopup != POPUP::None || GUIManager::SectionNow() == step.showSection;
    if (!isOnSection || GUIManager::PopupNow() != step.showPopup)
        return nullptr;
    SceneObject* target = navigator.Object().Find(step.Pos);
    return target && target->ActiveInHierarchy() ? target : nullptr;
}

void TutorialManager::ShowStep()
{
    _invokingSth = false;
    // Looked up again, since the screen may have changed during the delay. If the target is gone
    // or out of reach, the step is dropped without touching the tag, so it can be scheduled anew.
    _target = TargetOf(*_step);
    if (!IsInReach(_target))
        return FadeOut();

    assistant->SetLocalPosition(_step->AssistantPos);
    _desScale = _step->Scale;
    _desTexAlpha = _step->Alpha;
    _desAlpha = 1;
    SetActive(panelMain, true);
    SetActive(iconHand, true);
    iconHand->Init(kSecondsBeforeHand, false);
    lblMessage->FinishSooner();
    lblMessage->SetText(GameDic::missionScript(_step->Message));
}

// Only sets targets for Update to ease towards. Clearing _step also makes taps during the fade do
// nothing; _target is kept, as btnMain_clicked still needs it.
void TutorialManager::FadeOut()
{
    _step = nullptr;
    _desScale = kOpenScale;
    _desTexAlpha = _desAlpha = 0;
    SetActive(iconHand, false);
}

void TutorialManager::btnMain_clicked()
{
    if (!_step)
        return;
    // Read before FadeOut, which clears _step.
    const Callback callback = _step->callback;
    FadeOut();
    // In the same frame as the click, so that what the click spends and the step are saved together.
    GotoNextStep();
    RunCallback(callback, *_target);
}

void TutorialManager::GotoNextStep()
{
    // A negative tag is left alone: adding 1 to -1 would give 0, which could match a step and
    // start the tutorial.
    if (ZolmarAnalytics::GetTag(TAGS::tut_steps, 0) >= 0)
        ZolmarAnalytics::AddTag(TAGS::tut_steps, 1);
}

const TutorialManager::Step* TutorialManager::NextStep() const
{
    // Needs an exact match. A number with no step shows nothing until the tag is changed
    // elsewhere, as WidgetPrivacyPolicy::Hide does from 1 to 2.
    const auto next = std::ranges::find(steps, ZolmarAnalytics::GetTag(TAGS::tut_steps, 0), &Step::stepNo);
    return next == steps.end() ? nullptr : &*next;
}
