#pragma once

#include "gui/navigation/MenuWidget.h"

class Label;
class Widget;

/// The title picture with a tip of the day, which stays up while the game starts.
class WidgetSplashScreen final : public MenuWidget {
public:
    void Hide() override;
    /// The start is too short for its progress to be worth showing.
    void SetPercent(float /*percent*/) {}

    static inline Ref<WidgetSplashScreen> Me;

private:
    void Bind(Binder& layout) override;
    void Start() override;
    void Update() override;

    Ref<Label> lblUserVersion, lblTipOfTheDay;
    Ref<SceneObject> objEffects;
    Ref<Widget> MyPanel;
};
