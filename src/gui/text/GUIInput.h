#pragma once

#include "engine/scene/Component.h"

class InputField;
class Label;

/// Mirrors the input field on its object onto a label, joined and turned round for the language.
class GUIInput final : public Component {
public:
    void ShowText();

private:
    void Bind(Binder& layout) override;

    Ref<InputField> Input;
    Ref<Label> ShowLable;
};
