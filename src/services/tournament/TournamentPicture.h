#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Sprite;

/// Makes the sprite beside it show the featured tournament's picture.
class TournamentPicture final : public Component {
private:
    void Bind(Binder& layout) override;
    void Awake() override;
    void ShowFeatured();

    /// Sprite names, by a tournament's TexNo.
    std::vector<std::string> texWTs;
    Ref<Sprite> _sprite;
};
