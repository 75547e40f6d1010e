#pragma once

#include <string_view>

#include "engine/scene/Ref.h"

class Binder;
class GameClient;
class Label;
class Sprite;

/// One side's name and portrait, as the intro and the results show them.
class NameAndFace {
public:
    /// `side` is "Player" or "Opp", as in the objects lblPlayerName and iconOppAvatar.
    void Bind(Binder& layout, std::string_view side);
    void Show(const GameClient& commander) const;

private:
    Ref<Label> _name;
    Ref<Sprite> _avatar;
};
