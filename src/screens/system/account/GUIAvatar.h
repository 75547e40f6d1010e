#pragma once

#include "engine/scene/Component.h"

class GUIAvatarIndic;
class Sprite;

/// One portrait to choose from.
class GUIAvatar final : public Component {
public:
    /// The marker is a sibling of the portraits.
    void Initialize(int index, GUIAvatarIndic& indic);
    void btnClicked();

private:
    void Bind(Binder& layout) override;

    int Index = 0;
    Ref<GUIAvatarIndic> Indicator;
    Ref<Sprite> iconAvatar;
};
