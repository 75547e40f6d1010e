/*
 * Animates a tip from three curves that share one clock. Init sets its size and direction and
 * hides it, Show starts the clock, and Update then reads swing, bubble alpha and text alpha from
 * it each frame.
 */
#include "screens/chests/GUIChestTip.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

REGISTER_COMPONENT(GUIChestTip);

GUIChestTip& GUIChestTip::CloneUnder(SceneObject& parent, Vec3 localPosition, float newMirror) const
{
    GUIChestTip& tip = *Object().Clone(&parent).Get<GUIChestTip>();
    tip.Object().SetLocalPosition(localPosition);
    tip.Init(newMirror);
    return tip;
}

void GUIChestTip::Init(float newMirror)
{
    mirror = newMirror;
    Object().SetLocalScale({scale * mirror, scale, scale});
    // The label is flipped along with the bubble, so with a mirror of -1 the two flips cancel out
    // and the text still reads forwards.
    lblMain->Object().SetLocalScale({mirror, 1, 1});
    _mySprite->SetAlpha(0);
    Object().SetActive(false);
}

void GUIChestTip::Show(std::string_view label)
{
    // A slot calls this on each refresh; without the check, the delay and the swing would start
    // over every time.
    if (Object().ActiveSelf())
        return;
    startTime = Time::Now() + delay;
    _mySprite->SetAlpha(0);
    Object().SetActive(true);
    lblMain->SetText(label);
}

void GUIChestTip::Bind(Binder& layout)
{
    layout.Field("scale", scale);
    layout.Field("delay", delay);
    _swing.Bind(layout, "curvRot", "adjRot");
    _bubbleAlpha.Bind(layout, "curvAlpha", "adjAlpha");
    _textAlpha.Bind(layout, "curvLblAlpha", "adjLblAlpha");
    layout.Link("lblMain", lblMain);
    layout.Sibling(_mySprite);
}

void GUIChestTip::Update()
{
    // Negative until the delay is over: with a delay of 2, the curves are first read at about -2.
    const float seconds = Time::Now() - startTime;
    Object().SetRotation(Euler({0, 0, mirror * _swing(seconds)}));
    _mySprite->SetAlpha(_bubbleAlpha(seconds));
    lblMain->SetAlpha(_textAlpha(seconds));
}
