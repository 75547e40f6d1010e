/*
 * Gathers a camera's frame as plain data that a painter can read later. Begin fixes the viewpoint,
 * light and frusta; objects then add meshes and lights, and write their unlit triangles through
 * Translucent; Finish trims and sorts for drawing. The lists are reused from one Begin to the
 * next, so the spans handed out last only until the plan is changed.
 */
#pragma once

#include "engine/render/frame/Frustum.h"
#include "engine/render/frame/Lighting.h"
#include "engine/render/frame/MeshBatches.h"
#include "engine/render/frame/MeshLook.h"
#include "engine/render/frame/TranslucentList.h"
#include "engine/render/frame/Viewpoint.h"

/// Everything that one camera draws in one frame, culled, batched and sorted. Making it needs no OpenGL.
class ViewPlan {
public:
    // The painter sizes its light arrays by this and its largest shader variant names 4 lights, so
    // they change together.
    static constexpr std::size_t kMaxLights = 4;

    /// A point light, with its intensity folded into its colour.
    struct Light {
        Vec3 position;
        float range;
        Vec3 color;
    };

    void Begin(const Viewpoint& viewpoint, const Sunlight& sun, const Air& air, const Sky& sky);
    void AddMesh(const std::shared_ptr<const Mesh>& mesh, const Mat4& world, const MeshLook& look);
    void AddLight(const Light& light);
    void Finish();

    bool Sees(const Bounds& box) const { return _frustum.Touches(box); }
    // Depth along the viewing direction, not distance from the lens; negative behind it.
    float DepthOf(const Vec3& point) const { return glm::dot(point - _viewpoint.position, _forward); }
    int DrawCount() const;
    std::size_t TriangleCount() const;

    const Viewpoint& View() const { return _viewpoint; }
    const Sunlight& SunSettings() const { return _sun; }
    const Air& AirSettings() const { return _air; }
    const Sky& SkySettings() const { return _sky; }
    const Mat4& ShadowProjection() const { return _shadowProjection; }
    /// Whether a point light reaches any copy in the batch.
    bool IsLitByPoints(const MeshBatch& batch) const;
    // Sure to hold no more than `kMaxLights` only once Finish has run.
    std::span<const Light> Lights() const { return _lights; }
    std::span<const MeshBatch> Opaque() const { return _opaque.All(); }
    std::span<const MeshBatch> Casters() const { return _casters.All(); }
    TranslucentList& Translucent() { return _translucent; }
    const TranslucentList& Translucent() const { return _translucent; }

private:
    Viewpoint _viewpoint;
    Vec3 _forward{0, 0, 1};
    Sunlight _sun;
    Air _air;
    Sky _sky;
    Mat4 _shadowProjection{1};
    Frustum _frustum;
    Frustum _shadowFrustum;
    std::vector<Light> _lights;
    MeshBatches _opaque;
    MeshBatches _casters;
    TranslucentList _translucent;
};
