#pragma once

#include <initializer_list>
#include <memory>

#include "engine/base/Color.h"
#include "engine/render/model/Mesh.h"
#include "engine/render/model/Solid.h"

/// Gathers faces, solids and other meshes into one mesh.
class MeshBuilder {
public:
    /// A convex face, clockwise as seen from its front. It casts no shadow, which suits ground.
    void AddFace(std::initializer_list<Vec3> corners, const Color& color);
    /// A solid that is seen but casts no shadow.
    void AddSolid(const Solid& solid);
    /// A solid that casts a shadow but is not seen.
    void AddShadow(const Solid& solid);
    void AddMesh(const Mesh& mesh, const Mat4& placement, const Color& tint, bool withShadow);

    bool IsEmpty() const { return _mesh.indices.empty(); }
    /// Hands over the mesh, and leaves the builder empty.
    std::shared_ptr<const Mesh> Build();

private:
    Mesh _mesh;
};
