#pragma once

#include "engine/scene/Component.h"

/// The ears: positional sounds are heard from the object of the listener that was enabled last.
class AudioListener final : public Component {
public:
    /// Null while no listener is enabled; positional sounds are then heard from the origin.
    static AudioListener* Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};
