/*
 * Draws a plan's mesh batches with instancing, first into a shadow map and then lit. Each pass
 * copies its batches' instances into one shared buffer and then draws the same batches in the same
 * order, advancing `first` by the size of each. PaintShadows must come before PaintLit, which
 * binds the map it fills, and it leaves its framebuffer and viewport set, so the caller has to set
 * its own target in between. Uploaded puts a mesh's geometry into buffers when it is first needed,
 * and EndFrame lets go of meshes that nothing else owns.
 */
#include "engine/render/gl/MeshPainter.h"

#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frame/ShadowFit.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/VertexLayout.h"

namespace {

// A world matrix takes three attributes, one for each row, so kTint is 6 and kFlash 7.
enum Attribute : GLuint { kPosition, kNormal, kColor, kWorldRows, kTint = kWorldRows + 3, kFlash };

constexpr int kShadowUnit = 1;

Vec3 Rgb(const Color& color)
{
    return {color.r, color.g, color.b};
}

void SetPointLights(const Shader& shader, std::span<const ViewPlan::Light> lights)
{
    std::array<Vec4, ViewPlan::kMaxLights> places{};
    std::array<Vec4, ViewPlan::kMaxLights> colors{};
    // The arrays hold `kMaxLights`, so the plan must be finished, which trims the list, before it
    // is painted.
    for (std::size_t i = 0; i < lights.size(); ++i) {
        // The fourth number is 0.0004 for a range of 50; times a squared distance it reaches 1
        // exactly at the range.
        places[i] = Vec4(lights[i].position, 1 / (lights[i].range * lights[i].range));
        colors[i] = Vec4(lights[i].color, 1);
    }
    shader.Set("uLightPlaces", places);
    shader.Set("uLightColors", colors);
}

} // namespace

MeshPainter::MeshPainter() : _shadowMap(kShadowMapSize.x, kShadowMapSize.y, {.format = TextureFormat::ShadowDepth})
{
    const SavedFramebuffer previous;
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap.Id(), 0);
}

void MeshPainter::PaintShadows(const ViewPlan& plan)
{
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer.Id());
    glViewport(0, 0, _shadowMap.Width(), _shadowMap.Height());
    // Clearing obeys the scissor box, so it comes before the box is set; otherwise the border
    // would keep whatever depth it had.
    glClear(GL_DEPTH_BUFFER_BIT);

    // The outermost texels stay clear, so that whatever lies beyond the map is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, _shadowMap.Width() - 2, _shadowMap.Height() - 2);
    // Only faces turned from the sun cast, so a lit face can never shade itself.
    glCullFace(GL_FRONT);
    _shadowShader.Use();
    _shadowShader.Set("uViewProjection", plan.ShadowProjection());

    UploadInstances(plan.Casters());
    std::size_t first = 0;
    for (const MeshBatch& batch : plan.Casters()) {
        // Mirroring reverses the winding, so the front face changes with it and culling removes
        // the same side.
        glFrontFace(batch.style.reflected ? GL_CCW : GL_CW);
        DrawInstances(Uploaded(batch.mesh).shadow, batch.mesh->shadowIndices.size(), first, batch.instances.size());
        first += batch.instances.size();
    }
    glCullFace(GL_BACK);
    glDisable(GL_SCISSOR_TEST);
}

void MeshPainter::PaintLit(const ViewPlan& plan, const Mat4& viewProjection, bool upsideDown)
{
    _shadowMap.Bind(kShadowUnit);
    UploadInstances(plan.Opaque());
    std::size_t first = 0;
    // Empty at first, so that the first batch sets up a shader whatever its style.
    std::optional<MeshStyle> style;
    bool pointLights = false;
    for (const MeshBatch& batch : plan.Opaque()) {
        if (style != batch.style || pointLights != plan.IsLitByPoints(batch)) {
            style = batch.style;
            pointLights = plan.IsLitByPoints(batch);
            UseLitShader(plan, viewProjection, *style, pointLights);
            // An upside-down picture reverses the winding as mirroring does, and the two together
            // cancel out.
            glFrontFace(style->reflected == upsideDown ? GL_CW : GL_CCW);
        }
        DrawInstances(Uploaded(batch.mesh).lit, batch.mesh->indices.size(), first, batch.instances.size());
        first += batch.instances.size();
    }
}

void MeshPainter::EndFrame()
{
    // A count of 1 leaves only the pointer being looked at. A plan's batches own their meshes too,
    // so these stay at least until the plan begins anew.
    _meshes.FreeIf([](const std::shared_ptr<const Mesh>& mesh) { return mesh.use_count() == 1; });
    _meshes.EndFrame();
}

void MeshPainter::UseLitShader(const ViewPlan& plan, const Mat4& viewProjection, const MeshStyle& style,
                               bool pointLights)
{
    const Air& air = plan.AirSettings();
    const Sunlight& sun = plan.SunSettings();

    // The list is the key of `_litShaders`, so the names must be added in one fixed order, or
    // equal sets would build separate shaders.
    std::vector<std::string_view> features;
    if (style.shadows != MeshStyle::Shadows::None && !plan.Casters().empty())
        features.emplace_back("SHADOWS");
    if (style.shadows == MeshStyle::Shadows::Soft)
        features.emplace_back("SOFT_SHADOWS");
    if (style.hazy || air.fog)
        features.emplace_back("FOG");
    if (pointLights)
        features.emplace_back(plan.Lights().size() <= 2 ? "POINT_LIGHTS 2" : "POINT_LIGHTS 4");
    if (style.shadowOnly)
        features.emplace_back("SHADOW_ONLY");
    const Shader& shader = _litShaders.try_emplace(features, "lit", "lit", features).first->second;

    // Maps -1..1 to 0..1 by 0.5 * (p + 1), depth included: -1 gives 0 and 0 gives 0.5.
    const Mat4 clipToTexture = glm::translate(glm::scale(Mat4(1), Vec3(0.5f)), Vec3(1));
    shader.Use();
    shader.Set("uViewProjection", viewProjection);
    shader.Set("uHandedness", style.reflected ? -1.0f : 1.0f);
    shader.Set("uGroundAmbient", Rgb(air.groundAmbient));
    shader.Set("uSkyAmbient", Rgb(air.skyAmbient));
    shader.Set("uSunLight", Rgb(sun.color) * sun.strength);
    shader.Set("uToSun", glm::normalize(sun.direction));
    shader.Set("uShadowMap", kShadowUnit);
    shader.Set("uShadowTexel", 1.0f / Vec2(kShadowMapSize));
    shader.Set("uWorldToShadow", clipToTexture * plan.ShadowProjection());
    shader.Set("uFogColor", air.fogColor);
    shader.Set("uFogRange", style.hazy ? air.hazeRange : Vec2(air.fogStart, air.fogEnd));
    SetPointLights(shader, plan.Lights());
}

const MeshPainter::UploadedMesh& MeshPainter::Uploaded(const std::shared_ptr<const Mesh>& mesh)
{
    return _meshes.Get(mesh, [&] {
        const auto fill = [](const Geometry& geometry, const auto& vertices, const auto& indices) {
            // The index buffer binding and the attributes are stored in the bound vertex array, so
            // it is bound first.
            glBindVertexArray(geometry.vertexArray.Id());
            FillBuffer(GL_ARRAY_BUFFER, geometry.vertices.Id(), std::span(vertices), GL_STATIC_DRAW);
            FillBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices.Id(), std::span(indices), GL_STATIC_DRAW);
            SetFloatAttribute(kPosition, 3, sizeof(vertices[0]), 0);
            for (GLuint attribute = kWorldRows; attribute <= kFlash; ++attribute)
                glVertexAttribDivisor(attribute, 1);
        };
        UploadedMesh uploaded;
        fill(uploaded.shadow, mesh->shadowVertices, mesh->shadowIndices);
        // The lit geometry is filled last, which leaves its vertex array bound for the normal and
        // colour below.
        fill(uploaded.lit, mesh->vertices, mesh->indices);
        SetFloatAttribute(kNormal, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
        SetColorAttribute(kColor, sizeof(MeshVertex), offsetof(MeshVertex, color));
        return uploaded;
    });
}

void MeshPainter::UploadInstances(std::span<const MeshBatch> batches)
{
    _instances.clear();
    for (const MeshBatch& batch : batches)
        _instances.insert(_instances.end(), batch.instances.begin(), batch.instances.end());
    FillBuffer<MeshInstance>(GL_ARRAY_BUFFER, _instanceBuffer.Id(), _instances, GL_STREAM_DRAW);
}

void MeshPainter::DrawInstances(const Geometry& geometry, std::size_t indexCount, std::size_t first,
                                std::size_t count) const
{
    // OpenGL ES 3.0 cannot start a draw at a later instance, so the attributes move instead.
    constexpr std::size_t kStride = sizeof(MeshInstance);
    glBindVertexArray(geometry.vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Id());
    // For `first` at 5, row 1 is read from five strides plus one Vec4.
    for (GLuint row = 0; row < 3; ++row)
        SetFloatAttribute(kWorldRows + row, 4, kStride, first * kStride + row * sizeof(Vec4));
    SetColorAttribute(kTint, kStride, first * kStride + offsetof(MeshInstance, tint));
    SetColorAttribute(kFlash, kStride, first * kStride + offsetof(MeshInstance, flash));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
}
