/*
 * Draws translucent geometry and full pictures with shaders that are built on first use and kept
 * by name. Paint sends a list's vertices and indices to the card, then draws its runs in order,
 * each with its material or, lacking one, with the particle atlas. PaintPicture draws a texture
 * through an optional filter. Both hand a material's values to SetProperties, which needs the
 * shader already in use.
 */
#include "engine/render/gl/UnlitPainter.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteFile.h"
#include "engine/render/effects/EffectSprite.h"
#include "engine/render/gl/VertexLayout.h"

namespace {

// Colour is multiplied by alpha before filtering and shrinking, so that transparent pixels do not
// bleed their colour into the edges. Takes a copy, leaving the caller's image as it was.
Image Premultiplied(Image image)
{
    image.Premultiply();
    return image;
}

} // namespace

UnlitPainter::UnlitPainter()
    : _particleAtlas(Texture::Clear(EffectSprite::kAtlasPixels.x, EffectSprite::kAtlasPixels.y, {.mipmaps = true}))
{
    constexpr std::size_t kStride = sizeof(TranslucentVertex);
    glBindVertexArray(_vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    SetFloatAttribute(0, 3, kStride, offsetof(TranslucentVertex, position));
    SetFloatAttribute(1, 2, kStride, offsetof(TranslucentVertex, uv));
    SetColorAttribute(2, kStride, offsetof(TranslucentVertex, color));
    glBindVertexArray(0);
}

void UnlitPainter::Paint(const TranslucentList& list, const Mat4& viewProjection)
{
    // Sprites are named as a scene loads, so taking them now spares the first shot of a battle the wait.
    UploadNewParticleSprites();
    // Bound before the indices are filled, because the index buffer's binding belongs to the
    // vertex array.
    glBindVertexArray(_vertexArray.Id());
    FillBuffer(GL_ARRAY_BUFFER, _vertices.Id(), list.Vertices(), GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id(), list.Indices(), GL_STREAM_DRAW);

    for (const TranslucentList::Run& run : list.Runs()) {
        const Material* material = run.material;
        const Shader& shader = Use("unlit", material ? material->shader : "particle");
        shader.Set("uViewProjection", viewProjection);
        shader.Set("uUvTransform", material ? material->UvTransform() : Vec4(1, 1, 0, 0));
        if (material)
            SetProperties(shader, *material, 0);
        else
            _particleAtlas.Bind();
        // Set for every run, since GL would otherwise keep the previous run's choice.
        glDepthFunc(material && material->onTop ? GL_ALWAYS : GL_LEQUAL);
        // The offset is in bytes: a run starting at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint32_t)));
    }
}

void UnlitPainter::PaintPicture(const Texture& picture, const Material* filter)
{
    const Shader& shader = Use("screen", filter ? filter->shader : "copy");
    // The filter's textures start at unit 1, leaving unit 0 to the picture. The picture is bound
    // afterwards, because loading a filter's texture would displace it.
    if (filter)
        SetProperties(shader, *filter, 1);
    picture.Bind();
    // Four vertices are drawn with no buffers behind them, yet a vertex array is still bound for
    // the draw.
    glBindVertexArray(_emptyVertexArray.Id());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

const Shader& UnlitPainter::Use(const std::string& vertexName, const std::string& fragmentName)
{
    // Compiles only when the pair of names is new, so a first use takes longer and can throw.
    const Shader& shader = _shaders.try_emplace({vertexName, fragmentName}, vertexName, fragmentName).first->second;
    shader.Use();
    return shader;
}

void UnlitPainter::SetProperties(const Shader& shader, const Material& material, int firstUnit)
{
    shader.Set("uCover", material.blend == BlendMode::Additive ? 0.0f : 1.0f);
    // Gathers pointers while more textures may be added, so the cache must not move its entries.
    std::vector<const Texture*> textures;
    for (const auto& [name, value] : material.Properties()) {
        if (const auto* number = std::get_if<float>(&value)) {
            shader.Set(name, *number);
        } else if (const auto* color = std::get_if<Color>(&value)) {
            shader.Set(name, *color);
        } else {
            const auto& sprite = std::get<std::string>(value);
            // Samplers take a unit number: with `firstUnit` 1, two sprites get units 1 and 2, in
            // the order they are bound below.
            shader.Set(name, firstUnit + static_cast<int>(textures.size()));
            // Wrapping is fixed when a texture is made, so a sprite used both ways needs two
            // entries.
            textures.push_back(&_textures.Get({sprite, material.repeat}, [&] {
                return Texture(Premultiplied(SpriteFile::Load(sprite)), {.mipmaps = true, .repeat = material.repeat});
            }));
        }
    }
    // Bound last, because making a texture takes over the first unit.
    for (const Texture* texture : textures)
        texture->Bind(firstUnit++);
}

void UnlitPainter::UploadNewParticleSprites()
{
    static_assert(EffectSprite::kMarginPixels % Texture::kMipmapCell == 0 &&
                      EffectSprite::kCellPixels % Texture::kMipmapCell == 0,
                  "a sprite on whole cells refreshes only its part of the mipmaps");
    constexpr int kSpriteSide = EffectSprite::kCellPixels - 2 * EffectSprite::kMarginPixels;
    // Continues where the last call stopped, so names may be added at the end but not reordered.
    // The count rises after the upload; if loading throws, the same sprite is tried again next
    // time.
    for (const auto names = EffectSprite::CellNames(); _cellsUploaded < names.size(); ++_cellsUploaded) {
        const glm::ivec2 corner = EffectSprite::TopLeftPixelOf(static_cast<int>(_cellsUploaded));
        const Image sprite = SpriteFile::Load(names[_cellsUploaded]).Resized(kSpriteSide, kSpriteSide);
        _particleAtlas.Upload(corner.x, corner.y, Premultiplied(sprite));
    }
}
