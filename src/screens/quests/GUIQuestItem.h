#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Button;
class Label;
class ProgressBar;
class Sprite;
struct QuestData;

/// One row of the quest list: a category's current quest, how far along it is, and the button that claims it.
class GUIQuestItem final : public Component {
public:
    void Initialize(int cat);
    /// A null quest hides the row.
    void UpdateGUIInfo(const QuestData* quest);
    /// Ascending, it puts the quests to claim first and hidden rows last.
    int SortValue() const;

    int category = -1;
    /// Where the row glides to.
    Vec3 desLocalPos{0};
    /// The quest has been paid, and the category has moved on.
    Signal<> Claimed;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void ShowButtons();
    void btnClaim_Clicked();
    void ClaimInvoke();
    void btnGo_Clicked();

    Ref<Label> lblName, lblDescription, lblReward, lblProgress;
    Ref<Sprite> iconMain;
    Ref<ProgressBar> prgMain;
    Ref<Button> btnClaim, btnGo;
    Ref<SceneObject> objClaimButtonEffect, objClaimEffect;

    int questNo = -1;
    float progress = 0;
    const QuestData* _questData = nullptr;
    /// From the tap until the payment, so that a refresh in between cannot offer the claim again.
    bool _claiming = false;
};
