#pragma once

#include "engine/scene/Component.h"
#include "gui/navigation/Destinations.h"

/// Makes the button on its object lead to a section.
class GUISectionButton final : public Component {
public:
    void GoToCorrespondingSection();

    SECTION CorrespondingSection = SECTION::Home;

private:
    void Bind(Binder& layout) override;
};
