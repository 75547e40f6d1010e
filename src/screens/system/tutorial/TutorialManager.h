#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "gui/navigation/Destinations.h"

class GUIPosRotScale;
class GUITypeWrite;
class Widget;

/// Leads a new player through the menus: a spotlight on one control, the assistant's words and a pointing hand.
class TutorialManager final : public Component {
public:
    static constexpr int maxTutSteps = 9;

    /// What a tap on the spotlight does besides ending the step.
    enum class Callback { None, Click, ShowTutorialCard, UpgradeAndGoHome };

    struct Step {
        /// The value of the tag tut_steps at which it is shown.
        int stepNo = 0;
        /// The step to go on from after a restart, which always begins on the home screen.
        int resumeAt = 0;
        /// The object under the spotlight, as a path from the interface's root.
        std::string Pos;
        float Scale = 1, Alpha = 0.7f;
        /// Seconds.
        float InvokeDelay = 1;
        std::string Message;
        Vec3 AssistantPos{0};
        SECTION showSection = SECTION::None;
        POPUP showPopup = POPUP::None;
        Callback callback = Callback::Click;
    };

    void Init();
    /// Schedules the next step when its screen is on view.
    static void OnUpdateGUIInfo();
    /// The back key does nothing meanwhile.
    static bool HoldsScreen();

    static inline Ref<TutorialManager> Me;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void ScheduleStep();
    /// The step's object, if the player can see it now.
    static SceneObject* TargetOf(const Step& step);
    void ShowStep();
    void FadeOut();
    void btnMain_clicked();
    static void GotoNextStep();
    const Step* NextStep() const;

    Ref<Widget> texMain, panelMain;
    Ref<SceneObject> assistant, handHolder;
    Ref<GUITypeWrite> lblMessage;
    Ref<GUIPosRotScale> iconHand;
    /// How fast the spotlight closes in and fades.
    float speed = 5;
    std::vector<Step> steps;

    /// The step that is shown or scheduled.
    const Step* _step = nullptr;
    Ref<SceneObject> _target;
    bool _invokingSth = false;
    float _scale = 1, _desScale = 1, _desTexAlpha = 0, _desAlpha = 0;
};
