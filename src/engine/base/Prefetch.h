#pragma once

#include <cstddef>
#include <functional>
#include <iterator>

/// How many turns of a loop ahead `PrefetchAhead` asks.
inline constexpr std::size_t kPrefetchAhead = 4;

/// Asks the memory for what the item `kPrefetchAhead` after `slot` points to, as `pointer` finds it. A loop over
/// objects strewn about the heap then finds each waiting for it instead of waiting on it.
template <class Items, class Pointer>
void PrefetchAhead(const Items& items, std::size_t slot, Pointer pointer)
{
    if (slot + kPrefetchAhead < std::size(items))
        __builtin_prefetch(std::invoke(pointer, items[slot + kPrefetchAhead]));
}
