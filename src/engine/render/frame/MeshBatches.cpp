#include "engine/render/frame/MeshBatches.h"

#include <algorithm>

namespace {

constexpr std::size_t kSpareInstances = 16;
/// How many plans a mesh may go unseen before its place is forgotten.
constexpr std::size_t kPlansRemembered = 256;

} // namespace

void MeshBatches::Clear()
{
    for (MeshBatch& batch : _batches) {
        // Batches change places, so in time each would grow as large as the largest.
        if (batch.mesh && batch.instances.capacity() > batch.instances.size() * 2 + kSpareInstances)
            batch.instances.shrink_to_fit();
        batch.instances.clear();
        batch.mesh.reset();
    }
    _used = 0;
    if (++_plan % kPlansRemembered == 0)
        std::erase_if(_placeOf, [&](const auto& entry) { return _plan - entry.second.plan > kPlansRemembered; });
}

void MeshBatches::Add(const std::shared_ptr<const Mesh>& mesh, MeshStyle style, const MeshInstance& instance,
                      const Bounds& box)
{
    auto [entry, isNew] = _placeOf.try_emplace({mesh.get(), style}, Place{_used, _plan});
    if (!isNew && entry->second.plan != _plan) {
        entry->second = {_used, _plan};
        isNew = true;
    }
    if (isNew && _used++ == _batches.size())
        _batches.emplace_back();
    MeshBatch& batch = _batches[entry->second.index];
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
    // The places have changed.
    ++_plan;
}
