#pragma once

#include "gui/navigation/MenuWidget.h"

class Label;
class Sprite;
class Widget;

/// The strip on which one short text fades in and out by itself.
class WidgetToast final : public MenuWidget {
public:
    void Show(float delay, std::string_view serializedData) override;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    Ref<Widget> CenterContainer;
    Ref<Label> lblMainText;
    Ref<Sprite> sprBack;
};
