#pragma once

#include "engine/scene/Component.h"

class Label;
struct ChatLine;

/// A speech bubble in the guild's chat. The player's own stand on the other side, in another colour.
class GUIChatItem final : public Component {
public:
    void Show(const ChatLine& line);

private:
    void Bind(Binder& layout) override;

    Ref<SceneObject> objMe, objOth;
    Ref<Label> lblNameMe, lblNameOth, lblMessageMe, lblMessageOth;
};
