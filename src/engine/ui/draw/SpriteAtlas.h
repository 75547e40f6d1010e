#pragma once

#include <deque>
#include <map>

#include "engine/render/gl/Texture.h"
#include "engine/ui/Box.h"
#include "engine/ui/draw/ShelfPacker.h"

struct SpriteArt;

/// The sprites drawn so far, packed onto as many pages as they need.
class SpriteAtlas {
public:
    /// A picture on a texture with premultiplied alpha. `uv.min` is the picture's bottom left.
    struct Region {
        const Texture* texture = nullptr;
        Box uv{{0, 1}, {1, 0}};
    };

    /// Adds the sprite on first use.
    const Region& Find(const SpriteArt& art);
    /// The sprite on a texture of its own, which repeats.
    const Texture& Alone(const SpriteArt& art);

private:
    struct Page {
        Texture texture;
        ShelfPacker packer;
    };

    Region Add(const SpriteArt& art);

    std::deque<Page> _pages;
    std::map<const SpriteArt*, Region> _regions;
    std::map<const SpriteArt*, Texture> _alone;
};
