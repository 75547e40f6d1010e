/*
 * Draws a named sprite as a mesh fitted to the widget's box. Setters only alter the wanted shape;
 * drawing completes it with the box and the picture's measures, and rebuilds the mesh when it
 * differs from the shape last built. Colours and greying go into the paint instead, so changing
 * them costs no rebuild.
 */
#include "engine/ui/Sprite.h"

#include "engine/scene/Binder.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/draw/Painter.h"

REGISTER_COMPONENT(Sprite);

void Sprite::SetSpriteName(std::string_view name)
{
    if (name == _name)
        return;
    _name = name;
    _art = SpriteLibrary::FindFor(Object(), name);
    // A widget that already has a size keeps it when its picture is swapped.
    if (Size() == Vec2(0))
        UseOwnSize();
}

void Sprite::UseOwnSize()
{
    if (_art)
        SetSize(_art->size);
}

void Sprite::SetFill(FillDirection direction, bool inverted)
{
    _shape.fill = direction;
    _shape.invertFill = inverted;
}

void Sprite::SetFlip(bool horizontally, bool vertically)
{
    _shape.flipX = horizontally;
    _shape.flipY = vertically;
}

bool Sprite::SetProperty(std::string_view name, float value)
{
    if (name != "fillAmount")
        return Widget::SetProperty(name, value);
    // Goes through the setter for its clamping, so 1.2 is kept as 1.
    SetFillAmount(value);
    return true;
}

void Sprite::Draw(Painter& painter)
{
    const SpriteArt* art = _standIn.art ? _standIn.art : _art;
    if (!art)
        return;
    _shape.box = LocalBox();
    _shape.pictureSize = art->size;
    _shape.slice = art->slice;
    if (_shape != _meshShape) {
        _meshShape = _shape;
        BuildSpriteMesh(_shape, _mesh);
    }

    Paint paint = PaintWith(_gradient);
    paint.greyed = _greyed || _standIn.greyed;
    paint.additive = _additive;
    painter.DrawMesh(painter.Sprites().Find(*art, _found), _mesh, _shape.box, paint);
}

void Sprite::Bind(Binder& layout)
{
    const DataNode& name = layout.Setting("sprite");
    _art = SpriteLibrary::Named(name);
    if (_art)
        _name = name.Text();
    // Set before `Widget::Bind`, so that a size read there has the last word.
    UseOwnSize();

    Widget::Bind(layout);
    layout.Field("mode", _shape.mode);
    layout.Field("pictureScale", _shape.pictureScale);
    layout.Field("keepAspect", _shape.keepAspect);
    layout.Field("flipX", _shape.flipX);
    layout.Field("flipY", _shape.flipY);
    layout.Field("fill", _shape.fill);
    layout.Field("invertFill", _shape.invertFill);
    layout.Field("fillAmount", _shape.fillAmount);
    layout.Field("gradient", _gradient);
    layout.Field("greyed", _greyed);
    layout.Field("additive", _additive);
}
