/*
 * Evaluates keyed curves and reads them from data. The constructor fills in missing slopes, so
 * Evaluate can use them untested; it wraps the time, finds the keys on either side and
 * interpolates between them. Read turns a number into a one-key curve, follows a name to its data,
 * and caches curves read from keys by node identity.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/Text.h"
#include "engine/storage/DataFiles.h"

Curve::Curve(std::vector<Key> keys, Ease ease, Wrap wrap) : _keys(std::move(keys)), _ease(ease), _wrap(wrap)
{
    for (std::size_t i = 0; i < _keys.size(); ++i)
        _keys[i].slope = _keys[i].slope.value_or(NaturalSlope(i));
}

float Curve::NaturalSlope(std::size_t index) const
{
    if (index == 0 || index + 1 == _keys.size())
        return 0;
    const auto slope = [](const Key& a, const Key& b) {
        // Keys that share a time form a jump, which counts as flat instead of dividing by zero.
        return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
    };
    // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5. If they differ in sign or one is 0, the key is a
    // peak or a plateau and gets slope 0.
    const float before = slope(_keys[index - 1], _keys[index]);
    const float after = slope(_keys[index], _keys[index + 1]);
    // The harmonic mean keeps the curve between its keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Wrapped(float time) const
{
    const float start = _keys.front().time;
    const float length = EndTime() - start;
    // With keys from 1 to 3, a time of 3.5 loops to 1.5 and ping-pongs to 2.5. Clamp leaves the
    // time alone, since Evaluate handles times outside the keys itself.
    switch (_wrap) {
    case Wrap::Loop:
        return start + Repeat(time - start, length);
    case Wrap::PingPong:
        return start + length - std::abs(Repeat(time - start, 2 * length) - length);
    case Wrap::Clamp:
        break;
    }
    return time;
}

float Curve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0;
    time = Wrapped(time);
    // Takes the first key strictly later than the time. At a jump the last key of that time
    // therefore wins, and `span` below cannot be 0.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin())
        return next->value;
    const Key& from = *(next - 1);
    if (next == _keys.end() || _ease == Ease::Step)
        return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    if (_ease == Ease::Linear)
        return Lerp(from.value, next->value, t);
    const float rest = 1 - t;
    // A cubic Hermite curve: the second term bends it to the slopes and vanishes at both keys.
    // From 0 to 10 with flat slopes, t = 0.25 gives 1.5625.
    return Lerp(from.value, next->value, t * t * (3 - 2 * t)) +
           span * t * rest * (*from.slope * rest - *next->slope * t);
}

namespace {

Curve ReadKeys(const DataNode& node)
{
    std::vector<Curve::Key> keys;
    for (const DataNode& key : (node.IsMap() ? node.Require("keys") : node).Items()) {
        const auto numbers = key.As<std::vector<float>>();
        if (numbers.size() != 2 && numbers.size() != 3)
            key.Fail("a key is [time, value] or [time, value, slope]");
        // Equal times are allowed, which is how a curve jumps.
        if (!keys.empty() && numbers[0] < keys.back().time)
            key.Fail("keys must be in the order of their times");
        keys.push_back({numbers[0], numbers[1], numbers.size() == 3 ? std::optional(numbers[2]) : std::nullopt});
    }
    return {std::move(keys), node.Get("ease", Curve::Ease::Smooth), node.Get("wrap", Curve::Wrap::Clamp)};
}

} // namespace

void Read(const DataNode& node, Curve& curve)
{
    if (node.IsText()) {
        // Numbers are tried first, so a curve whose name reads as a number cannot be reached by
        // it.
        if (const std::optional<float> constant = ParseFloat(node.Text()))
            curve = Curve({{0, *constant}});
        else
            Read(DataFiles::Named("curves", node), curve);
        return;
    }
    // Effects read the same curves each time one is shown. The source is kept beside its curve, so that its identity
    // is never given to another node.
    static std::map<const void*, std::pair<DataNode, Curve>> curves;
    auto known = curves.find(node.Identity());
    if (known == curves.end())
        known = curves.try_emplace(node.Identity(), node, ReadKeys(node)).first;
    curve = known->second.second;
}
