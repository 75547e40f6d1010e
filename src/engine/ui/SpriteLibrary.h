#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Box.h"

class Image;
class SceneObject;

/// What is known of a sprite without loading its picture. Lengths are in canvas units.
struct SpriteArt {
    std::string slug;
    Vec2 size{0, 0};
    Insets slice;
    bool isModelPicture = false;
};

/// Finds sprites by name: those built from data/sprites/ and the pictures of models.
class SpriteLibrary {
public:
    /// Null when there is no such sprite; otherwise good for the rest of the run.
    static const SpriteArt* Find(std::string_view name);
    /// The same, but an unknown name is logged as a fault of that object.
    static const SpriteArt* FindFor(const SceneObject& user, std::string_view name);
    /// The sprite that a data file names, or null for no name. Fails at the node when there is no such sprite.
    static const SpriteArt* Named(const DataNode& name);
    /// "guild flag (3)" becomes "guild-flag-3".
    static std::string Slug(std::string_view name);
    /// Loads or renders the picture, which for a model needs OpenGL.
    static Image Picture(const SpriteArt& art);
};
