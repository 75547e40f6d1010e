#pragma once

#include <optional>

#include "engine/scene/Component.h"

class TextureWidget;

/// A widget that shows a card's unit, alive on a turntable. The hangar exists only while the widget is showing.
class HangarPreview final : public Component {
public:
    /// Takes the place of whatever was shown before.
    void Show(int cardUid);

private:
    void Bind(Binder& layout) override;
    void OnEnable() override;
    void OnDisable() override;

    void BuildHangar();
    void RemoveHangar();

    Ref<TextureWidget> _view;
    Ref<SceneObject> _hangar;
    std::optional<int> _cardUid;
};
