#pragma once

#include "engine/scene/Component.h"

class CardFace;
class Label;
struct AidLine;

/// A member's request for a card. No server passes cards on, so its two buttons have no action.
class GUIAidItem final : public Component {
public:
    void Show(const AidLine& request);

private:
    void Bind(Binder& layout) override;

    Ref<CardFace> _card;
    Ref<Label> lblCardName, lblSenderName, lblRecievedCards;
    Ref<SceneObject> btnSend, btnRecieve;
};
