#pragma once

#include <memory>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/frame/MeshLook.h"
#include "engine/render/model/Mesh.h"

/// Merges the lit meshes below it into a few large ones when it starts. From then on they move and hide only with it.
class StaticBatch final : public Drawable {
public:
    void AddTo(ViewPlan& plan) const override;

private:
    struct Chunk {
        std::shared_ptr<const Mesh> mesh;
        MeshLook look;
    };

    void Bind(Binder& layout) override;
    void Start() override;

    /// Meshes are merged in squares of this side, so that those out of sight can still be skipped.
    float _chunkSize = 256;
    std::vector<Chunk> _chunks;
};
