#include "stage/effects/helpers/BillboardClouds.h"

#include "engine/render/Quad.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(BillboardClouds);

void BillboardClouds::Bind(Binder& layout)
{
    _count = layout.Required<int>("count");
    _x = layout.Required<Vec2>("x");
    _y = layout.Required<Vec2>("y");
    _z = layout.Required<Vec2>("z");
    layout.Field("width", _width);
    layout.Field("aspect", _aspect);
    layout.Field("sprite", _sprite);
    layout.Field("colour", _colour);
    int seed = _count;
    layout.Field("seed", seed);
    _random = RandomSource(static_cast<std::uint64_t>(seed));
}

void BillboardClouds::Awake()
{
    // One look for the whole bank, so that its clouds can share their draws.
    auto look = std::make_shared<Material>();
    look->SetTexture(Material::kMainTexture, _sprite);
    const auto within = [this](Vec2 range) { return _random.Range(range.x, range.y); };
    for (int index = 0; index < _count; ++index) {
        SceneObject& cloud = Scene::Create("Cloud", &Object());
        // Each cloud has a stretch of x to itself, so that the bank neither clumps nor leaves a gap.
        const float share = (static_cast<float>(index) + _random.Value()) / static_cast<float>(_count);
        cloud.SetLocalPosition({Lerp(_x.x, _x.y, share), within(_y), within(_z)});
        auto& quad = cloud.Add<Quad>();
        quad.material = look;
        quad.facing = Quad::Facing::Camera;
        const float width = within(_width);
        quad.size = {width, width * _aspect};
        quad.color = _colour;
    }
}
