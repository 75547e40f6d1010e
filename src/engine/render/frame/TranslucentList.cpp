/*
 * Collects triangles object by object and turns them into sorted runs. Begin opens an item, Add
 * appends to the latest item, and Sort copies the index ranges in drawing order while the vertices
 * stay where they are. The order of calls is Clear, then Begin before any triangles, then Sort
 * once.
 */
#include "engine/render/frame/TranslucentList.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Material.h"

namespace {

bool LookAlike(const Material* a, const Material* b)
{
    return a == b || (a && b && *a == *b);
}

} // namespace

void TranslucentList::Clear()
{
    _vertices.clear();
    _indices.clear();
    _sortedIndices.clear();
    _items.clear();
    _runs.clear();
}

void TranslucentList::Begin(const Material* material, int order, float depth)
{
    _items.push_back({{material, _indices.size(), 0}, order, depth});
}

void TranslucentList::AddTriangle(const std::array<TranslucentVertex, 3>& corners)
{
    Add(corners);
}

void TranslucentList::AddQuad(const std::array<TranslucentVertex, 4>& corners)
{
    Add(corners);
}

// Corners 0 to 3 give the triangles 0, 1, 2 and 0, 2, 3, each offset by `base`.
void TranslucentList::Add(std::span<const TranslucentVertex> fan)
{
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), fan.begin(), fan.end());
    for (std::uint32_t i = 2; i < fan.size(); ++i)
        _indices.insert(_indices.end(), {base, base + i - 1, base + i});
    _items.back().run.indexCount = _indices.size() - _items.back().run.firstIndex;
}

void TranslucentList::Sort()
{
    // The first index breaks ties, so objects of equal order and depth keep the order in which
    // they were begun.
    std::ranges::sort(_items, {},
                      [](const Item& item) { return std::tuple(item.order, -item.depth, item.run.firstIndex); });
    for (const Item& item : _items) {
        if (item.run.indexCount == 0)
            continue;
        if (_runs.empty() || !LookAlike(_runs.back().material, item.run.material))
            _runs.push_back({item.run.material, _sortedIndices.size(), 0});
        const auto indices = std::span(_indices).subspan(item.run.firstIndex, item.run.indexCount);
        _sortedIndices.insert(_sortedIndices.end(), indices.begin(), indices.end());
        _runs.back().indexCount += indices.size();
    }
}
