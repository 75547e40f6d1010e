#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class TextureWidget;
class Widget;

/// The map that drifts behind the menus, and the magnifier that glides over it. It fades away for a battle.
class MenuBackground final : public Component {
private:
    void Bind(Binder& layout) override;
    void Update() override;

    void ScrollMap();
    void MoveMagnifier();

    Ref<Widget> _panel;
    Ref<TextureWidget> MapBack;
    Ref<SceneObject> MagnifyParent, Magnify;
    Vec3 MagnifyPosHome{0}, MagnifyPosSearch{0};
    /// Picture widths a second.
    float mapSpeed = 0.01f;
    float magnifySpeed = 5;
};
