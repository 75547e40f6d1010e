/*
 * Shows one card through two phases, timed by `_lifeTime`. Show resets the card and starts it;
 * Update then scales it along the curve until `lifeDuration`, and afterwards fades it until it
 * switches itself off. The card drifts toward `desPos` in both phases, and that goal may be moved
 * from outside meanwhile.
 */
#include "screens/battle/display/GUIOppLastCard.h"

#include "core/database/CommonDB.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"
#include "gui/cards/CardFace.h"

REGISTER_COMPONENT(GUIOppLastCard);

namespace {

constexpr float kFadedOut = 0.01f;

} // namespace

void GUIOppLastCard::Bind(Binder& layout)
{
    layout.Link("Face", _face);
    layout.Sibling(_myWidget);
    layout.Field("curvShow", curvShow);
    layout.Field("lifeDuration", lifeDuration);
    layout.Field("speedMltplyr", speedMltplyr);
}

void GUIOppLastCard::Show(Vec3 position, int uid)
{
    _face->ShowOpponentsUnit(CommonDB::AllUnits[uid]);
    _myWidget->SetAlpha(1);
    desPos = position;
    _percent = _lifeTime = 0;
    Object().SetLocalPosition(position);
    Object().SetLocalScale(curvShow(0));
    Object().SetActive(true);
}

void GUIOppLastCard::Update()
{
    const float step = Time::Delta() * speedMltplyr;
    _lifeTime += Time::Delta();
    Object().SetLocalPosition(Lerp(Object().LocalPosition(), desPos, step));
    if (_lifeTime < lifeDuration) {
        _percent = Clamp01(_percent + step);
        Object().SetLocalScale(curvShow(_percent));
        return;
    }
    // `_percent` now runs backward as the opacity. With the default duration and speed it is full
    // after one second, starts to fall after two and ends near three.
    _percent = Clamp01(_percent - step);
    _myWidget->SetAlpha(_percent);
    if (_percent < kFadedOut)
        Object().SetActive(false);
}
