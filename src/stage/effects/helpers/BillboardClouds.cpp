/*
 * Awake makes one child with a camera-facing quad for each cloud that the strewing counts, placed
 * and sized within the ranges read in Bind.
 */
#include "stage/effects/helpers/BillboardClouds.h"

#include "engine/render/Quad.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(BillboardClouds);

void BillboardClouds::Bind(Binder& layout)
{
    // The strewing reads its own settings from this same layout.
    _strewing.Bind(layout);
    _y = layout.Required<Vec2>("y");
    _z = layout.Required<Vec2>("z");
    layout.Field("width", _width);
    layout.Field("aspect", _aspect);
    layout.Field("sprite", _sprite);
    layout.Field("colour", _colour);
}

void BillboardClouds::Awake()
{
    // One look for the whole bank, so that its clouds can share their draws.
    auto look = std::make_shared<Material>();
    look->SetTexture(Material::kMainTexture, _sprite);
    for (int index = 0; index < _strewing.Count(); ++index) {
        SceneObject& cloud = Scene::Create("Cloud", &Object());
        const float x = _strewing.X(index);
        const float y = _strewing.Within(_y);
        cloud.SetLocalPosition({x, y, _strewing.Within(_z)});
        auto& quad = cloud.Add<Quad>();
        quad.material = look;
        quad.facing = Quad::Facing::Camera;
        // Kept in a variable so that the height follows the same width: 200 wide at an aspect of
        // 0.5 is 100 high.
        const float width = _strewing.Within(_width);
        quad.size = {width, width * _aspect};
        // The tint goes on the quad, which leaves the shared material alone.
        quad.color = _colour;
    }
}
