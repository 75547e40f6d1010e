#include "engine/ui/draw/SpriteAtlas.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/ui/SpriteLibrary.h"

namespace {

constexpr int kSide = 2048;
/// Bigger pictures would fill a page by themselves.
constexpr int kLargestShared = 768;
/// Keeps neighbours apart down to the third mipmap.
constexpr int kMargin = 8;

Image PremultipliedPicture(const SpriteArt& art)
{
    Image picture = SpriteLibrary::Picture(art);
    picture.Premultiply();
    return picture;
}

/// Repeats the edge pixels outwards, and rounds the size up to whole margins.
Image WithMargin(const Image& picture)
{
    const auto padded = [](int length) { return (length + 3 * kMargin - 1) / kMargin * kMargin; };
    Image result(padded(picture.Width()), padded(picture.Height()));
    const int rightStart = kMargin + picture.Width();
    for (int y = 0; y < result.Height(); ++y) {
        const int row = std::clamp(y - kMargin, 0, picture.Height() - 1);
        std::copy_n(picture.Pixel(0, row), picture.Width() * Image::kChannels, result.Pixel(kMargin, y));
        for (int x = 0; x < kMargin; ++x)
            std::copy_n(picture.Pixel(0, row), Image::kChannels, result.Pixel(x, y));
        for (int x = rightStart; x < result.Width(); ++x)
            std::copy_n(picture.Pixel(picture.Width() - 1, row), Image::kChannels, result.Pixel(x, y));
    }
    return result;
}

} // namespace

const SpriteAtlas::Region& SpriteAtlas::Find(const SpriteArt& art)
{
    const auto known = _regions.find(&art);
    return known != _regions.end() ? known->second : _regions[&art] = Add(art);
}

const Texture& SpriteAtlas::Alone(const SpriteArt& art)
{
    if (!_alone.contains(&art))
        _alone.emplace(&art, Texture(PremultipliedPicture(art), {.mipmaps = true, .repeat = true}));
    return _alone.at(&art);
}

SpriteAtlas::Region SpriteAtlas::Add(const SpriteArt& art)
{
    const Image picture = PremultipliedPicture(art);
    if (std::max(picture.Width(), picture.Height()) > kLargestShared)
        return {&_pages.emplace_back(Page{Texture(picture, {.mipmaps = true}), ShelfPacker(0)}).texture};

    const Image cell = WithMargin(picture);
    for (std::size_t i = 0;; ++i) {
        if (i == _pages.size())
            _pages.push_back({Texture(Image(kSide, kSide), {.mipmaps = true}), ShelfPacker(kSide)});
        const auto corner = _pages[i].packer.Reserve(cell.Width(), cell.Height());
        if (!corner)
            continue;
        _pages[i].texture.Upload(corner->x, corner->y, cell);
        const Vec2 topLeft = *corner + kMargin;
        return {&_pages[i].texture,
                {(topLeft + Vec2(0, picture.Height())) / float{kSide},
                 (topLeft + Vec2(picture.Width(), 0)) / float{kSide}}};
    }
}
