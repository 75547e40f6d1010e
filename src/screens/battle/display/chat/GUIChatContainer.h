#pragma once

#include <vector>

#include "engine/scene/Component.h"

class GUIChatSingle;

/// The list of chat templates, whose lines fade in one above the other.
class GUIChatContainer final : public Component {
public:
    void Show();
    void Hide();

    /// The player picked this template.
    Signal<int> Chosen;

private:
    void Bind(Binder& layout) override;

    void CreateItems();
    Routine Reveal();

    Ref<GUIChatSingle> sampleChatItem;
    int itemDist = 0;
    float delay = 0;
    std::vector<Ref<GUIChatSingle>> _chatItems;
};
