/*
 * Draws one quad over the widget's box, filled from a camera's target, a repeating sprite or an
 * image. Each setter clears all three sources before it stores its own. A given image waits as
 * pixels and becomes a texture when it is first drawn.
 */
#include "engine/ui/TextureWidget.h"

#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/draw/Painter.h"

REGISTER_COMPONENT(TextureWidget);

void TextureWidget::SetSpriteName(std::string_view name)
{
    Clear();
    _art = SpriteLibrary::FindFor(Object(), name);
}

void TextureWidget::SetImage(Image image)
{
    Clear();
    _image = std::move(image);
    _image.Premultiply();
}

void TextureWidget::SetCamera(Camera* camera)
{
    Clear();
    _camera = camera;
}

void TextureWidget::Draw(Painter& painter)
{
    const Texture* texture = CurrentTexture(painter);
    if (!texture)
        return;
    // A tiled sprite repeats at its own size, and only the start of `_uv` counts: a 300 by 100 box
    // over art of 100 by 50 shows 3 by 2 copies.
    const Box uv = _tile && _art ? Box{_uv.min, _uv.min + Size() / _art->size} : _uv;
    const MeshQuad quad = QuadOf(LocalBox(), uv);
    painter.DrawMesh({texture}, {&quad, 1}, LocalBox(), PaintWith({}));
}

void TextureWidget::Bind(Binder& layout)
{
    Vec4 uv(0, 0, 1, 1);
    const DataNode& name = layout.Setting("sprite");
    _art = SpriteLibrary::Named(name);
    if (_art)
        SetSize(_art->size);

    Widget::Bind(layout);
    layout.Field("uv", uv);
    layout.Field("tile", _tile);
    layout.LinkIfPresent("camera", _camera);
    // The layout gives a corner and a size, while the box holds two corners: 0.5, 0, 0.25, 1
    // becomes (0.5, 0) to (0.75, 1).
    _uv = {{uv[0], uv[1]}, {uv[0] + uv[2], uv[1] + uv[3]}};
}

void TextureWidget::Clear()
{
    _art = nullptr;
    _image = {};
    _imageTexture.reset();
    _camera = nullptr;
}

const Texture* TextureWidget::CurrentTexture(Painter& painter)
{
    // A layout can name both a sprite and a camera; the camera then wins.
    if (_camera)
        return _camera->TargetTexture();
    if (_art)
        return &painter.Sprites().Repeating(*_art);
    if (!_imageTexture && !_image.IsEmpty())
        _imageTexture.emplace(_image, TextureOptions{.mipmaps = true});
    return _imageTexture ? &*_imageTexture : nullptr;
}
