/*
 * Declares the painter of solid meshes, which holds its own shadow map, instance buffer and
 * shaders between frames. Uploaded meshes sit in a cache and have separate geometry for the lit
 * and the shadow drawing.
 */
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/frame/ViewPlan.h"
#include "engine/render/gl/ResourceCache.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Texture.h"

/// Draws the solid meshes of a view: first into the shadow map, then lit.
class MeshPainter {
public:
    MeshPainter();

    /// Leaves the shadow map's framebuffer bound.
    void PaintShadows(const ViewPlan& plan);
    void PaintLit(const ViewPlan& plan, const Mat4& viewProjection, bool upsideDown);

    void EndFrame();
    std::size_t MeshCount() const { return _meshes.Size(); }

private:
    struct Geometry {
        GlObject vertexArray{GlObject::Kind::VertexArray};
        GlObject vertices{GlObject::Kind::Buffer};
        GlObject indices{GlObject::Kind::Buffer};
    };
    struct UploadedMesh {
        Geometry lit;
        Geometry shadow;
    };

    const UploadedMesh& Uploaded(const std::shared_ptr<const Mesh>& mesh);
    void UploadInstances(std::span<const MeshBatch> batches);
    void DrawInstances(const Geometry& geometry, std::size_t indexCount, std::size_t first, std::size_t count) const;
    void UseLitShader(const ViewPlan& plan, const Mat4& viewProjection, const MeshStyle& style, bool pointLights);

    Texture _shadowMap;
    GlObject _shadowFramebuffer{GlObject::Kind::Framebuffer};
    GlObject _instanceBuffer{GlObject::Kind::Buffer};
    std::vector<MeshInstance> _instances;
    Shader _shadowShader{"shadow"};
    // The keys hold views, not text, so the strings they point at must outlive this map.
    std::map<std::vector<std::string_view>, Shader> _litShaders;
    // Keyed by the pointer, not the mesh's contents. The key shares ownership, so a mesh stays
    // alive while its entry does and its address cannot pass to another mesh.
    ResourceCache<std::shared_ptr<const Mesh>, UploadedMesh> _meshes;
};
