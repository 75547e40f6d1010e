/*
 * Reads clips from data nodes and caches them by node identity. The references returned stay
 * valid, as the static map never erases or moves its entries.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <map>

#include "engine/storage/DataFiles.h"

namespace {

Clip ReadClip(const DataNode& node)
{
    Clip clip;
    for (const auto& [object, properties] : node["tracks"].Entries()) {
        for (const auto& [property, curve] : properties.Entries()) {
            clip.tracks.push_back({object, property, curve.As<Curve>(), curve});
            clip.length = std::max(clip.length, clip.tracks.back().curve.EndTime());
        }
    }
    for (const DataNode& event : node["events"].Items()) {
        const auto [time, name] = event.As<std::array<DataNode, 2>>();
        clip.events.push_back({time.As<float>(), name.Text()});
        clip.length = std::max(clip.length, clip.events.back().time);
    }
    // The player's binary search needs this order; events at the same time keep the order of the
    // data.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
    // A given length wins over the last key or event, even when shorter.
    clip.length = node.Get("length", clip.length);
    // A loop of length 0 would keep AnimationPlayer::Advance going round forever.
    clip.loops = node.Get("loop", false) && clip.length > 0;
    return clip;
}

} // namespace

const Clip& Clip::From(const DataNode& node)
{
    if (node.IsText())
        return From(DataFiles::Named("clips", node));
    // The source is kept beside its clip, so that its identity is never given to another node.
    static std::map<const void*, std::pair<DataNode, Clip>> clips;
    auto known = clips.find(node.Identity());
    if (known == clips.end())
        known = clips.try_emplace(node.Identity(), node, ReadClip(node)).first;
    return known->second.second;
}
