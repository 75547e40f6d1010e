#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "services/career/Speech.h"

class AudioSource;
class GUITypeWrite;
class Label;

/// The assistant's message box. Game time stands still until the player has tapped it away.
class IncomingMessage final : public Component {
public:
    void Init();

    /// The text is ready for a label; "#PLAYERNAME#" in it becomes the player's name.
    static void ShowMessage(ASSISTANT assistant, VOICE voice, std::string_view message);
    /// Takes the box away at once, if it is up.
    static void Close();
    static bool IsShown();

    static inline Ref<IncomingMessage> Me;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    /// The first tap completes a text that is still being typed.
    void HideMessage();

    Ref<GUITypeWrite> lblMain;
    Ref<Label> lblTaptoContinue;
    Curve curvTap;
    /// x scales the hint's time, y its alpha.
    Vec2 adjTap{1, 1};
    /// By VOICE.
    std::vector<std::string> voices;
    Ref<AudioSource> _audVoice;
};
