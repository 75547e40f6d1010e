/*
 * Gives each sprite a place on a texture, chosen by its size in interface units. Small pictures
 * get a margin and are packed onto shared pages, and their regions are remembered for good. Large
 * or repeating ones each take a whole texture, stamped with the frame of its last use. BeginFrame
 * reads those stamps to drop the oldest textures, so it has to run between frames, before new
 * lookups hand out regions.
 */
#include "engine/ui/draw/SpriteAtlas.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/ui/SpriteLibrary.h"

namespace {

constexpr int kSide = 2048;
/// In interface units. Bigger pictures would soon fill a page.
constexpr float kLargestSharedArea = 132 * 132;
constexpr float kLongestShared = 384;
/// Keeps neighbours apart down to the third mipmap.
constexpr int kMargin = 8;
static_assert(kMargin % Texture::kMipmapCell == 0, "a picture on whole cells refreshes only its part of the mipmaps");

std::size_t PixelsOf(const Texture& texture)
{
    return static_cast<std::size_t>(texture.Width()) * texture.Height();
}

Image PremultipliedPicture(const SpriteArt& art)
{
    Image picture = SpriteLibrary::Picture(art);
    picture.Premultiply();
    return picture;
}

/// Repeats the edge pixels outwards, and rounds the size up to whole margins.
Image WithMargin(const Image& picture)
{
    // Leaves at least one margin on both sides: 10 pixels give (10 + 23) / 8 * 8 = 32, with 8
    // before the picture and 14 after it. Whole margins also keep all corners in the packer on
    // multiples of 8.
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

SpriteAtlas::Region SpriteAtlas::Find(const SpriteArt& art)
{
    if (IsAlone(art))
        return {&Alone(art, false)};
    const auto known = _regions.find(&art);
    // The right side of the assignment runs first, so a throw in Pack leaves no empty region in
    // the map.
    return known != _regions.end() ? known->second : _regions[&art] = Pack(art);
}

SpriteAtlas::Region SpriteAtlas::Find(const SpriteArt& art, Memo& memo)
{
    // Serials start at 1, so a fresh memo with atlas 0 never matches.
    if (memo.atlas == _serial && memo.art == &art)
        return memo.region;
    const Region region = Find(art);
    // A large sprite is not remembered: its texture may be erased later, and each lookup has to
    // renew its lastUsed.
    if (!IsAlone(art))
        memo = {_serial, &art, region};
    return region;
}

bool SpriteAtlas::IsAlone(const SpriteArt& art)
{
    return art.size.x * art.size.y > kLargestSharedArea || std::max(art.size.x, art.size.y) > kLongestShared;
}

void SpriteAtlas::BeginFrame(std::size_t pixelsToKeep)
{
    while (_pixelsAlone > pixelsToKeep) {
        const auto oldest =
            std::ranges::min_element(_alone, {}, [](const auto& entry) { return entry.second.lastUsed; });
        // The counter still names the frame that has just ended. If even the oldest texture was
        // used in it, all were, and none may go.
        if (oldest->second.lastUsed == _frame)
            break;
        _pixelsAlone -= PixelsOf(oldest->second.texture);
        _alone.erase(oldest);
    }
    ++_frame;
}

const Texture& SpriteAtlas::Alone(const SpriteArt& art, bool repeat)
{
    auto entry = _alone.find({&art, repeat});
    if (entry == _alone.end()) {
        Texture texture(PremultipliedPicture(art), {.mipmaps = true, .repeat = repeat});
        _pixelsAlone += PixelsOf(texture);
        entry = _alone.emplace(std::pair(&art, repeat), OwnTexture{std::move(texture)}).first;
    }
    entry->second.lastUsed = _frame;
    return entry->second.texture;
}

SpriteAtlas::Region SpriteAtlas::Pack(const SpriteArt& art)
{
    const Image picture = PremultipliedPicture(art);
    const Image cell = WithMargin(picture);
    for (std::size_t i = 0;; ++i) {
        // Pages sit in a deque, so adding one leaves the texture pointers in earlier regions
        // valid.
        if (i == _pages.size())
            _pages.push_back({Texture::Clear(kSide, kSide, {.mipmaps = true}), ShelfPacker(kSide)});
        const auto corner = _pages[i].packer.Reserve(cell.Width(), cell.Height());
        if (!corner)
            continue;
        _pages[i].texture.Upload(corner->x, corner->y, cell);
        const Vec2 topLeft = *corner + kMargin;
        // Rows count downwards, so the bottom has the larger v: a picture 100 high in a cell at y
        // = 0 runs from 108/2048 at uv.min to 8/2048 at uv.max.
        return {&_pages[i].texture,
                {(topLeft + Vec2(0, picture.Height())) / float{kSide},
                 (topLeft + Vec2(picture.Width(), 0)) / float{kSide}}};
    }
}
