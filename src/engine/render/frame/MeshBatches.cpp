#include "engine/render/frame/MeshBatches.h"

#include <algorithm>

void MeshBatches::Clear()
{
    for (MeshBatch& batch : _batches) {
        batch.mesh.reset();
        batch.instances.clear();
    }
    _used = 0;
    _indexOf.clear();
}

void MeshBatches::Add(const std::shared_ptr<const Mesh>& mesh, MeshStyle style, const MeshInstance& instance,
                      const Bounds& box)
{
    const auto [entry, isNew] = _indexOf.try_emplace({mesh.get(), style}, _used);
    if (isNew && _used++ == _batches.size())
        _batches.emplace_back();
    MeshBatch& batch = _batches[entry->second];
    if (isNew) {
        batch.mesh = mesh;
        batch.style = style;
        batch.bounds = box;
    }
    batch.bounds.Add(box.min);
    batch.bounds.Add(box.max);
    batch.instances.push_back(instance);
}

void MeshBatches::Sort()
{
    std::ranges::stable_sort(std::span(_batches.data(), _used), std::greater(),
                             [](const MeshBatch& batch) { return batch.bounds.max.y; });
    _indexOf.clear();
}
