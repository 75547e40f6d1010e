#pragma once

#include "engine/scene/Component.h"

/// Shows its object, a notification dot, while the tournament has something for the player. Describe it as inactive.
class TournamentDot final : public Component {
private:
    void Bind(Binder& layout) override;
};
