#include "engine/render/Drawable.h"

#include <utility>

#include "engine/base/Prefetch.h"

void Drawable::AddAllTo(ViewPlan& plan, LayerMask layers)
{
    const auto isDrawn = [&](std::size_t slot) {
        const Entry& entry = _running[slot];
        return entry.drawable && !entry.empty && entry.layers.Overlaps(layers);
    };
    // Most of the list is vacant or empty at any time.
    AskAhead ahead(_running.size(), isDrawn, [](std::size_t slot) { return _running[slot].drawable; });
    for (std::size_t slot = 0; slot < _running.size(); ++slot) {
        if (isDrawn(slot)) {
            ahead.AskForNext();
            _running[slot].drawable->AddTo(plan);
        }
    }
}

void Drawable::OnEnable()
{
    _slot = _running.size();
    _running.push_back({this, Layer::Of(Object()), _empty});
}

void Drawable::OnDisable()
{
    _running[std::exchange(_slot, kUnlisted)].drawable = nullptr;
    // Packing keeps the order, and packing only once half is vacant keeps its cost small beside the disabling.
    if (++_vacant * 2 > _running.size())
        Pack();
}

void Drawable::SetEmpty(bool empty)
{
    // Effects say so every frame, and their entries lie all over the list.
    if (empty == _empty)
        return;
    _empty = empty;
    if (_slot != kUnlisted)
        _running[_slot].empty = empty;
}

void Drawable::Pack()
{
    std::erase_if(_running, [](const Entry& entry) { return !entry.drawable; });
    for (std::size_t slot = 0; slot < _running.size(); ++slot)
        _running[slot].drawable->_slot = slot;
    _vacant = 0;
}
