/*
 * Eases one card toward its place and turns it over, frame by frame in Update. Initialize resets
 * the card for a new deal, and SpinToReveal merely raises the flag that lets Update turn it. Each
 * change of angle goes through SetTurn, which keeps the body and the visible side in step.
 */
#include "screens/maps/daily/GUIStartDailyChallengeCard.h"

#include <cmath>

#include "core/database/CommonDB.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "gui/cards/CardFace.h"
#include "gui/motion/Placing.h"

REGISTER_COMPONENT(GUIStartDailyChallengeCard);

namespace {

// One and a half turns: the cosine is -1 here, so the back shows. On the way to 0 the sides swap
// at -450, -270 and -90.
constexpr float kFaceDown = -540;
constexpr float kSpeed = 10;

} // namespace

void GUIStartDailyChallengeCard::Initialize(int cardUid, int level)
{
    Object().SetLocalPosition(InitPos);
    SetTurn(kFaceDown);
    _spinToReveal = false;
    effReveal->SetActive(false);
    if (CommonDB::AllUnits.HasRow(cardUid)) {
        _face->ShowUnit(CommonDB::AllUnits[cardUid], level);
        _face->PaintRed(CommonDB::AllUnits[cardUid]);
    } else {
        _face->ShowBlank("Card Alt None");
    }
}

void GUIStartDailyChallengeCard::SpinToReveal()
{
    _spinToReveal = true;
    effReveal->SetActive(true);
    Audio::PlayInterfaceSound("card-reveal");
}

void GUIStartDailyChallengeCard::Bind(Binder& layout)
{
    layout.Link("Body", _body);
    layout.Link("Face", _face);
    layout.Link("Back", _back);
    layout.Link("effReveal", effReveal);
    layout.Field("InitPos", InitPos);
    layout.Field("FinalPos", FinalPos);
}

void GUIStartDailyChallengeCard::Update()
{
    // A share of the distance left, about 0.17 at 60 frames a second. The clamp stops a frame
    // longer than 0.1 seconds from overshooting.
    const float share = Clamp01(Time::Delta() * kSpeed);
    MoveToward(Object(), FinalPos, share);
    if (_spinToReveal)
        SetTurn(Lerp(_turn, 0.0f, share));
}

void GUIStartDailyChallengeCard::SetTurn(float degrees)
{
    _turn = degrees;
    _body->SetLocalEulerAngles({0, degrees, 0});
    const bool isFaceUp = std::cos(glm::radians(degrees)) > 0;
    SetActive(_face, isFaceUp);
    _back->SetActive(!isFaceUp);
}
