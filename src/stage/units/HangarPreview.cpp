/*
 * Builds a hangar around a card's unit and shows the picture of its camera in the sibling texture
 * widget. Show stores the card and builds at once if the widget is running; otherwise OnEnable
 * does so later. OnDisable removes the hangar but keeps the card, so the same unit returns when
 * the widget does.
 */
#include "stage/units/HangarPreview.h"

#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextureWidget.h"
#include "stage/units/UnitViewerFactory.h"

REGISTER_COMPONENT(HangarPreview);

namespace {

constexpr float kPixelsPerUnit = 2;

/// The radius and the height of the cylinder that the unit sweeps as it turns.
Vec2 SweepOf(const SceneObject& unit)
{
    // The least sweep, which also serves a unit without visible models.
    Vec2 sweep{1, 1};
    for (const Model* model : unit.GetAllInChildren<Model>()) {
        const Bounds box = model->WorldBounds();
        if (!model->Object().ActiveInHierarchy() || box.IsEmpty())
            continue;
        // Reach is measured from the world's origin, so the unit must turn about it. A box from -3
        // to 2 in x and from -1 to 4 in z gives a radius of 4.
        const Vec3 reach = glm::max(glm::abs(box.min), glm::abs(box.max));
        sweep = glm::max(sweep, Vec2(std::max(reach.x, reach.z), box.max.y));
    }
    return sweep;
}

} // namespace

void HangarPreview::Bind(Binder& layout)
{
    layout.Sibling(_view);
}

void HangarPreview::Show(int cardUid)
{
    _cardUid = cardUid;
    RemoveHangar();
    if (IsRunning())
        BuildHangar();
}

void HangarPreview::OnEnable()
{
    if (_cardUid)
        BuildHangar();
}

void HangarPreview::OnDisable()
{
    RemoveHangar();
}

void HangarPreview::BuildHangar()
{
    _hangar = &Scene::Instantiate("units/hangar");
    if (const GameUnitViewer* unit = CreateHangarViewer(*_cardUid, _hangar->Find("unitsParent"))) {
        // The set is described for a unit of radius 1, and grows to fit.
        const Vec2 sweep = SweepOf(unit->Object());
        // A tall unit is sized by its height: radius 2 and height 5 give 3.6.
        const float size = std::max(sweep.x, sweep.y * 0.72f);
        _hangar->Find("pad")->SetLocalScale(size);
        _hangar->Find("hall")->SetLocalScale(size);
        SceneObject& rig = *_hangar->Find("rig");
        rig.SetLocalScale(size);
        rig.SetLocalPosition(kUp * sweep.y * 0.36f);
    }
    auto* camera = _hangar->GetInChildren<Camera>();
    camera->textureSize = glm::round(_view->Size() * kPixelsPerUnit);
    _view->SetCamera(camera);
}

void HangarPreview::RemoveHangar()
{
    if (SceneObject* hangar = std::exchange(_hangar, nullptr)) {
        hangar->SetActive(false);
        hangar->Destroy();
    }
}
