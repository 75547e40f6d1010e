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

/// Asks ahead, as `PrefetchAhead` does, in a loop that passes over many of its slots: the distance then counts in
/// items worked on rather than in slots, and nothing is asked for that the loop will pass by. `works(slot)` tells
/// whether the loop will work on a slot, and `pointer(slot)` where that slot's item lies. Since asking is only a hint,
/// slots that change while the loop runs do no harm.
template <class Works, class Pointer>
class AskAhead {
public:
    AskAhead(std::size_t count, Works works, Pointer pointer) : _count(count), _works(works), _pointer(pointer)
    {
        for (std::size_t asked = 0; asked < kPrefetchAhead; ++asked)
            AskForNext();
    }

    /// Called as the loop begins work on a slot.
    void AskForNext()
    {
        while (_next < _count && !_works(_next))
            ++_next;
        if (_next < _count)
            __builtin_prefetch(_pointer(_next++));
    }

private:
    std::size_t _count;
    std::size_t _next = 0;
    Works _works;
    Pointer _pointer;
};
