#pragma once

#include "engine/scene/Component.h"

class Label;
class ProgressBar;
class Sprite;
struct ClientUnit;

/// A card's parts against those that its next level takes. It turns green when they suffice.
class PartsBar final : public Component {
public:
    void Show(const ClientUnit& unit);

private:
    void Bind(Binder& layout) override;

    Ref<ProgressBar> prgParts;
    Ref<Label> lblParts;
    Ref<Sprite> _fill, _icon;
};
