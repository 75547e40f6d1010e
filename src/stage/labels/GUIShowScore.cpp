/*
 * Floats a signed number along a curve over the display, fades it and destroys its object after
 * LifeTime seconds. Initialize projects a world point and hands over to InitializeLocal, which
 * restarts the clock that Update reads for both height and opacity.
 */
#include "stage/labels/GUIShowScore.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "stage/labels/DisplayProjection.h"

REGISTER_COMPONENT(GUIShowScore);

void GUIShowScore::Bind(Binder& layout)
{
    layout.Field("curvPosY", curvPosY);
    layout.Field("RandomScale", RandomScale);
    layout.Field("LifeTime", LifeTime);
    layout.Link("lblGainScore", lblGainScore);
    layout.Sibling(_myWidget);
}

void GUIShowScore::Initialize(int score, Vec3 worldPoint)
{
    InitializeLocal(score, ProjectOnDisplay(worldPoint));
}

void GUIShowScore::InitializeLocal(int score, Vec3 displayPosition)
{
    Object().SetLocalScale(Random::Range(RandomScale.x, RandomScale.y));
    Object().SetActive(true);
    // A negative number brings its own minus, so the plus alone is added: 5 gives "+5", -5 gives
    // "-5" and 0 gives "+0".
    lblGainScore->SetText(Format(score >= 0 ? "+{0}" : "{0}", score));
    _timer = 0;
    Object().SetLocalPosition(displayPosition);
    Object().Destroy(LifeTime);
}

void GUIShowScore::Update()
{
    _timer += Time::Delta();
    Vec3 position = lblGainScore->Object().LocalPosition();
    // The curve is read at half speed, so a life of 2 seconds covers it from 0 to 1.
    position.y = curvPosY(_timer * 0.5f) * 30;
    lblGainScore->Object().SetLocalPosition(position);
    _myWidget->SetAlpha(1 - _timer / LifeTime);
}
