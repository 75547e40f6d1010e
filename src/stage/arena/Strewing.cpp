/*
 * Sets up a repeatable random source and divides a range of x into equal stretches.
 */
#include "stage/arena/Strewing.h"

#include "engine/scene/Binder.h"

void Strewing::Bind(Binder& layout)
{
    _count = layout.Required<int>("count");
    _x = layout.Required<Vec2>("x");
    int seed = _count;
    layout.Field("seed", seed);
    _random = RandomSource(static_cast<std::uint64_t>(seed));
}

float Strewing::X(int index)
{
    // With 4 things from 0 to 100, index 1 lands between 25 and 50.
    return Lerp(_x.x, _x.y, (static_cast<float>(index) + _random.Value()) / static_cast<float>(_count));
}
