#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// One chat template in a bubble, which appears, stays for a while and goes again.
class GUIChatSingle final : public Component {
public:
    enum class ChatEffect { Instant, Fade, Message };
    enum class ChatKind { TemplateText, Sticker };

    /// `objShowMeWhenFinished` is hidden for as long as the bubble shows; it may be null.
    void Show(ChatEffect effect, int uid, float duration, SceneObject* objShowMeWhenFinished);
    /// Ends the bubble at once.
    void Hide();

    /// A bubble that is a button was clicked: its template.
    Signal<int> Chosen;

private:
    void Bind(Binder& layout) override;
    void OnEnable() override;

    Routine Appear(ChatEffect effect, float width, float duration);
    Routine FadeIn(float width, float frameTime);
    Routine Stretch(float width, float frameTime);
    Routine Shrink(float frameTime);
    void SetLook(float width, float bubbleAlpha, float textAlpha);

    Ref<Label> lblMain;
    Ref<Sprite> sprMain;
    float fadeSpeed = 1, messageSpeed = 1;
    int _uid = 0;
    Ref<SceneObject> _objShowMeWhenFinished;
};
