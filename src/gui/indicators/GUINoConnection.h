#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// A notice that a link is down or slow, whose antenna bars fill over and over. It leaves by itself.
class GUINoConnection final : public Component {
public:
    void Show();
    void Hide();

private:
    void Bind(Binder& layout) override;
    void Update() override;

    // Seconds of game time.
    float Interval = 1, MaxEnabledTime = 5;
    std::vector<Ref<SceneObject>> Antennas;
    float Timer = 0;
};
