#pragma once

#include "core/database/Enumerations.h"
#include "gui/navigation/MenuWidget.h"

class Label;
class Widget;

/// Covers every change between the base and a battle, and asks for the new scene once it hides the old one.
class WidgetLoadMission final : public MenuWidget {
public:
    enum class SceneType { MainBase, OneVSOne };

    /// Also ends the script of the battle that is being left.
    static void ShowLoadScene(SceneType sceneType, OperationKind opKind = OperationKind::None, int missionNo = 0,
                              int checkPoint = 0);
    /// Kept, but not shown: scenes load too quickly for their progress to be worth showing.
    void SetPercent(float percent) { _percent = percent; }
    float Percent() const { return _percent; }

    void SetData(std::string_view serializedData) override;
    void Hide() override;

    static inline Signal<> BaseRequested;
    /// The battle's kind, its mission number and the checkpoint to start from.
    static inline Signal<OperationKind, int, int> BattleRequested;

private:
    void Bind(Binder& layout) override;
    void Start() override;
    void Update() override;

    void RequestScene() const;

    Ref<Label> lblTipOfTheDay;
    Ref<SceneObject> objEffects;
    Ref<Widget> MyPanel;
    /// Set by each show, until its load has been asked for.
    bool LoadLevel = false;
    float _percent = 0;
};
