#pragma once

#include "engine/scene/Component.h"

/// Marks a root object that GameManager keeps across scene loads, and says which one it is.
class MainGameObject final : public Component {
public:
    enum class KIND { Generic, ServerManager, GameManager, UIManager, MissionManager, StrikeTimeParent };

    KIND MyKind = KIND::Generic;

private:
    void Bind(Binder& layout) override;
};
