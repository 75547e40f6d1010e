#pragma once

#include "gui/navigation/MenuWidget.h"

class Widget;

/// A pop-up. Its "Center Container" fades and grows in, over a "Blocker" that dims all behind it.
class CenteredPopup : public MenuWidget {
public:
    void Show(float delay, std::string_view serializedData) override;
    void Hide() override;

protected:
    void Bind(Binder& layout) override;
    void Update() override;

    Ref<Widget> CenterContainer;

private:
    Ref<Widget> _blocker;
};
