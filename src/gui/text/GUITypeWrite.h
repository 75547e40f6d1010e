#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class Label;

/// Reveals the text of the label on its object letter by letter, in reading order and in real time.
class GUITypeWrite final : public Component {
public:
    /// Call FinishSooner first when an earlier text may still be typing.
    void SetText(std::string_view text);
    /// Switches the object on and types the label's text again.
    void Show();
    void FinishSooner();

    /// Real seconds between two letters.
    float Delay = 0.2f;
    bool WritingOnScreen = false;

private:
    void Bind(Binder& layout) override;

    Routine Type();
    /// Each takes one step, and is false when nothing was left to do.
    bool TypeFromLeft();
    bool TypeFromRight();

    std::string DesText;
    std::vector<std::string> lines, linesFinal;
    std::size_t charNo = 0, lineNo = 0;
    Ref<Label> lblMain;
};
