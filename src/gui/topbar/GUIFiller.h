#pragma once

#include <string>

#include "engine/scene/Component.h"

class GUITopContainer;

/// Keeps the top bar in step with the player's profile. Money and gold glide there by themselves.
class GUIFiller final : public Component {
public:
    static void UpdateClientLevel();
    static void UpdateClientName();
    static void UpdateClientAvatar();

    /// The sprite name of a commander's portrait.
    static std::string AvatarSprite(int avatarNo);

    static inline Ref<GUIFiller> Me;
    /// For the other screens that show the player: the name ready for a label, and the portrait's sprite name.
    static inline Signal<const std::string&> ClientNameUpdated, ClientAvatarUpdated;

    /// What the counters show. A float would stop short of a large fortune.
    double GoldAmount = -1, MoneyAmount = -1;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    Ref<GUITopContainer> _bar;
};
