#pragma once

#include "gui/navigation/CenteredPopup.h"

class Button;
class GUIRatingStars;
class InputField;

/// Asks for stars: five lead to the store, fewer to a word with the makers.
class WidgetRateUs final : public CenteredPopup {
public:
    void SetData(std::string_view serializedData) override;

private:
    /// The values of the tag rate_us.
    enum class Answer { Never = -1, SentToStore = 1, FeedbackWritten = 2 };

    void Bind(Binder& layout) override;

    void onStarsValue_Changed();
    void btnSubmit_Clicked();
    void btnContinue_Clicked();
    void btnNever_Clicked();
    void ShowFeedbackPage(bool shown);
    void CloseWith(Answer answer);

    Ref<SceneObject> cntPage1, cntPage2;
    Ref<InputField> inputFeedBack;
    Ref<Button> btnContinue;
    Ref<GUIRatingStars> ratingStars;
};
