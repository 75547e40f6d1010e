#pragma once

#include "engine/scene/Component.h"

class InputField;
class Label;

/// Lists the codes of what is typed into the input field on its object, for finding out what a keyboard sends.
class ShowUnicode final : public Component {
private:
    void Bind(Binder& layout) override;
    void Update() override;

    Ref<InputField> input;
    Ref<Label> UnicodeLable;
};
