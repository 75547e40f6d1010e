#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// A barrier on a lane, with a look for each view so that its face always shows.
class MissionShield final : public Component {
public:
    void ShowFor(bool isHost, std::string_view model);

private:
    void Bind(Binder& layout) override;

    Ref<SceneObject> Left, Right;
};
