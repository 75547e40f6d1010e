#include "screens/battle/display/chat/GUIChatSingle.h"

#include <algorithm>
#include <cmath>

#include "core/database/CommonDB.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"

REGISTER_COMPONENT(GUIChatSingle);

namespace {

constexpr float kFoldedWidth = 92;
/// A width this near to its goal has reached it.
constexpr float kWidthSlack = 3;
constexpr float kFadedIn = 0.9f;

} // namespace

void GUIChatSingle::Bind(Binder& layout)
{
    layout.Link("lblMain", lblMain);
    layout.Sibling(sprMain);
    layout.Field("fadeSpeed", fadeSpeed);
    layout.Field("messageSpeed", messageSpeed);
    if (Button* btnMain = Object().Get<Button>())
        Listen(btnMain->Clicked, [this] { Chosen.emit(_uid); });
}

void GUIChatSingle::OnEnable()
{
    // A line of the list comes back in its own colour, whatever its button was left showing.
    if (Button* btnMain = Object().Get<Button>())
        btnMain->SetNormalColor(Color::White());
}

void GUIChatSingle::Show(ChatEffect effect, int uid, float duration, SceneObject* objShowMeWhenFinished)
{
    const ChatTemplate& line = CommonDB::ChatTemplates[uid];
    StopAllCoroutines();
    _uid = uid;
    _objShowMeWhenFinished = objShowMeWhenFinished;
    SetLook(sprMain->Width(), 0, 0);
    lblMain->SetText(line.Text);
    SetActive(_objShowMeWhenFinished, false);
    Object().SetActive(true);
    StartCoroutine(Appear(effect, static_cast<float>(line.Width), duration));
}

void GUIChatSingle::Hide()
{
    SetActive(_objShowMeWhenFinished, true);
    Object().SetActive(false);
}

Routine GUIChatSingle::Appear(ChatEffect effect, float width, float duration)
{
    // One frame's time for the whole of the bubble's way, so that it keeps one pace.
    const float frameTime = Time::RealDelta();
    if (effect == ChatEffect::Fade) {
        Routine entrance = FadeIn(width, frameTime);
        co_await entrance;
    } else if (effect == ChatEffect::Message) {
        Routine entrance = Stretch(width, frameTime);
        co_await entrance;
    }
    SetLook(width, 1, 1);
    co_await Seconds{duration};
    if (effect == ChatEffect::Message) {
        Routine exit = Shrink(frameTime);
        co_await exit;
    }
    Hide();
}

Routine GUIChatSingle::FadeIn(float width, float frameTime)
{
    // The words are there at once; the bubble fills in under them.
    for (float alpha = 0; alpha < kFadedIn; alpha = Lerp(alpha, 1.0f, frameTime * fadeSpeed)) {
        SetLook(width, alpha, 1);
        co_await NextFrame{};
    }
}

Routine GUIChatSingle::Stretch(float width, float frameTime)
{
    for (float now = kFoldedWidth; now < width - kWidthSlack;) {
        // Whole units would stall short of the goal without the least step.
        now = std::max(std::nearbyint(Lerp(now, width, messageSpeed * frameTime)), now + 1);
        const float shown = InverseLerp(kFoldedWidth, width, now);
        SetLook(now, shown, shown);
        co_await NextFrame{};
    }
}

Routine GUIChatSingle::Shrink(float frameTime)
{
    const float width = sprMain->Width();
    for (float now = width; now > kFoldedWidth + kWidthSlack;) {
        now = std::min(std::floor(Lerp(now, kFoldedWidth, messageSpeed * frameTime)), now - 1);
        const float shown = InverseLerp(kFoldedWidth, width, now);
        SetLook(now, shown, shown);
        co_await NextFrame{};
    }
}

void GUIChatSingle::SetLook(float width, float bubbleAlpha, float textAlpha)
{
    // The words lie on the bubble and take its opacity with them, so the object carries the greater of the two, and
    // the bubble's own colour and the label make up the rest.
    const float whole = std::max(bubbleAlpha, textAlpha);
    sprMain->SetWidth(width);
    sprMain->SetAlpha(whole);
    sprMain->SetColor(sprMain->GetColor().WithAlpha(whole > 0 ? bubbleAlpha / whole : 1));
    lblMain->SetAlpha(whole > 0 ? textAlpha / whole : 1);
}
