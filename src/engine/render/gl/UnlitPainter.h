#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/render/frame/TranslucentList.h"
#include "engine/render/gl/ResourceCache.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Texture.h"

class Material;

/// Draws what light does not touch: particles, things with a material, and pictures over the whole viewport.
class UnlitPainter {
public:
    UnlitPainter();

    void Paint(const TranslucentList& list, const Mat4& viewProjection);
    /// Covers the viewport with a picture, seen through a material's shader when there is one.
    void PaintPicture(const Texture& picture, const Material* filter);

    void EndFrame() { _textures.EndFrame(); }

private:
    const Shader& Use(const std::string& vertexName, const std::string& fragmentName);
    void SetProperties(const Shader& shader, const Material& material, int firstUnit);
    void UploadNewParticleSprites();

    GlObject _vertexArray{GlObject::Kind::VertexArray};
    GlObject _emptyVertexArray{GlObject::Kind::VertexArray};
    GlObject _vertices{GlObject::Kind::Buffer};
    GlObject _indices{GlObject::Kind::Buffer};
    std::map<std::pair<std::string, std::string>, Shader> _shaders;
    /// By sprite and whether it repeats.
    ResourceCache<std::pair<std::string, bool>, Texture> _textures;
    Texture _particleAtlas;
    std::size_t _cellsUploaded = 0;
};
