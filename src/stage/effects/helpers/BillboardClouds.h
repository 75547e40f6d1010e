#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "stage/arena/Strewing.h"

/// A bank of clouds for a backdrop's sky, laid out once as the scene is built and the same way every time. Each cloud
/// is one flat puff that turns to whoever looks at it, so a sky of them costs a quad apiece; after that the bank does
/// nothing at all.
class BillboardClouds final : public Component {
private:
    void Bind(Binder& layout) override;
    void Awake() override;

    Strewing _strewing;
    Vec2 _y{0}, _z{0}, _width{200, 300}; ///< each from least to most
    float _aspect = 0.5f;                ///< height over width
    std::string _sprite = "puff";
    Color _colour = Color::White();
};
