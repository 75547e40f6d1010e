#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>

#include "engine/render/gl/Texture.h"
#include "engine/ui/Box.h"
#include "engine/ui/draw/ShelfPacker.h"

struct SpriteArt;

/// The sprites drawn so far. Small ones are packed onto shared pages and stay. A large one has a texture of its own,
/// which makes way for others when it has long gone unseen.
class SpriteAtlas {
public:
    /// A picture on a texture with premultiplied alpha. `uv.min` is the picture's bottom left.
    struct Region {
        const Texture* texture = nullptr;
        Box uv{{0, 1}, {1, 0}};
    };

    /// Where one sprite was last found, if it is on a shared page.
    struct Memo {
        std::uint64_t atlas = 0;
        const SpriteArt* art = nullptr;
        Region region;
    };

    SpriteAtlas() : _serial(++_made) {}

    /// Adds the sprite on first use. The region holds until the frame ends.
    Region Find(const SpriteArt& art);
    /// The same, answered by the memo while it holds: a sprite on a shared page stays where it is.
    Region Find(const SpriteArt& art, Memo& memo);
    /// The sprite on a texture of its own, which repeats.
    const Texture& Repeating(const SpriteArt& art) { return Alone(art, true); }

    /// Frees the large pictures seen longest ago until no more than that many pixels of them are left.
    /// Those of the last frame always stay.
    void BeginFrame(std::size_t pixelsToKeep);

private:
    struct Page {
        Texture texture;
        ShelfPacker packer;
    };
    struct OwnTexture {
        Texture texture;
        unsigned lastUsed = 0;
    };

    /// Whether the sprite has a texture of its own.
    static bool IsAlone(const SpriteArt& art);
    Region Pack(const SpriteArt& art);
    const Texture& Alone(const SpriteArt& art, bool repeat);

    std::deque<Page> _pages;
    std::map<const SpriteArt*, Region> _regions;
    /// By sprite, and whether it repeats.
    std::map<std::pair<const SpriteArt*, bool>, OwnTexture> _alone;
    std::size_t _pixelsAlone = 0;
    unsigned _frame = 0;
    /// Tells this atlas from any other, also one made later at the same address.
    std::uint64_t _serial;
    static inline std::uint64_t _made = 0;
};
