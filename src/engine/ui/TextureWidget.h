#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/render/gl/Texture.h"
#include "engine/ui/Widget.h"

class Camera;
struct SpriteArt;

/// Shows a part of a picture that is not in the atlas: a repeating sprite, an image, or what a camera sees.
class TextureWidget final : public Widget {
public:
    /// Each of these replaces whatever was shown before.
    void SetSpriteName(std::string_view name);
    void SetImage(Image image);
    void SetCamera(Camera* camera);
    bool HasPicture() const { return _art || !_image.IsEmpty() || _camera; }

    /// The part shown, in picture widths and heights from the bottom left.
    const Box& Uv() const { return _uv; }
    void SetUv(const Box& uv) { _uv = uv; }
    /// Moves the part shown and keeps its size, which scrolls a repeating picture.
    void SetUvOffset(Vec2 offset) { _uv = {offset, offset + _uv.Size()}; }

    void Draw(Painter& painter) override;

private:
    void Bind(Binder& layout) override;
    void Clear();
    const Texture* CurrentTexture(Painter& painter);

    const SpriteArt* _art = nullptr;
    Image _image;
    std::optional<Texture> _imageTexture;
    Ref<Camera> _camera;
    Box _uv{{0, 0}, {1, 1}};
    bool _tile = false;
};
