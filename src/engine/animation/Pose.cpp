/*
 * Writes clips into scene objects. Prepare binds a clip's tracks to targets, which all clips of
 * the pose share. Apply resets the targets to rest, samples the curves into `now`, blends from
 * `held` and writes the animated parts. Hold must run before the Apply that starts a blend, since
 * Apply replaces `now`.
 */
#include "engine/animation/Pose.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Prefetch.h"

std::size_t Pose::Prepare(const Clip& clip, SceneObject& root)
{
    std::vector<Binding> bindings;
    for (const Clip::Track& track : clip.tracks) {
        SceneObject* object = track.object == "." ? &root : root.Find(track.object);
        if (!object)
            track.source.Fail(Format("nothing below {0} is called '{1}'", root.Path(), track.object));

        // OfComponent stands unless the property names a channel; Sample then offers the property
        // to the object's components by name.
        Binding binding{&track, TargetFor(*object), Channel::OfComponent};
        for (const EnumMember<Channel>& member : EnumMembers<Channel>()) {
            if (NamesEnumMember(track.property, member.name))
                binding.channel = member.value;
        }
        // Channels 0 to 2 are position, 3 to 5 rotation and 6 to 8 scale. The uniform Scale is 9,
        // and 9 / 3 = 3 is brought down to 2.
        if (binding.channel <= Channel::Scale)
            _targets[binding.target].animated[std::min(static_cast<int>(binding.channel) / 3, 2)] = true;
        bindings.push_back(binding);
    }
    _clips.push_back(std::move(bindings));
    return _clips.size() - 1;
}

std::size_t Pose::TargetFor(SceneObject& object)
{
    const auto known = std::ranges::find_if(_targets, [&](const Target& target) { return target.object == &object; });
    if (known != _targets.end())
        return known - _targets.begin();

    const Vec3 at = object.LocalPosition(), angles = object.LocalEulerAngles(), scale = object.LocalScale();
    const Values rest{at.x, at.y, at.z, angles.x, angles.y, angles.z, scale.x, scale.y, scale.z};
    // Rest is how the object stands when a clip first names it. Starting `held` there too lets a
    // first cross-fade begin from that stance.
    _targets.push_back({&object, rest, rest, rest});
    return _targets.size() - 1;
}

void Pose::Apply(std::size_t clip, float time, float weight)
{
    // Includes targets that this clip does not touch, so what an earlier clip moved returns to
    // rest, gradually during a fade.
    for (Target& target : _targets)
        target.now = target.rest;
    for (const Binding& binding : _clips[clip])
        Sample(binding, time);

    for (std::size_t slot = 0; slot < _targets.size(); ++slot) {
        PrefetchAhead(_targets, slot, &Target::object);
        Target& target = _targets[slot];
        Values& now = target.now;
        // Angles blend as plain numbers: halfway from 350 to 10 is 180, not 0.
        for (std::size_t i = 0; i < now.size() && weight < 1; ++i)
            now[i] = Lerp(target.held[i], now[i], weight);
        // A target whose object is gone keeps its slot, because bindings refer to targets by
        // index.
        SceneObject* object = target.object;
        if (object && target.animated[0])
            object->SetLocalPosition({now[0], now[1], now[2]});
        if (object && target.animated[1]) {
            const Vec3 angles(now[3], now[4], now[5]);
            if (angles != target.turnedAngles) {
                target.turnedAngles = angles;
                target.turned = Euler(angles);
            }
            object->SetLocalRotation(target.turned);
        }
        if (object && target.animated[2])
            object->SetLocalScale({now[6], now[7], now[8]});
    }
}

void Pose::Sample(const Binding& binding, float time)
{
    Target& target = _targets[binding.target];
    const float value = binding.track->curve(time);
    if (binding.channel < Channel::Scale) {
        target.now[static_cast<std::size_t>(binding.channel)] = value;
    } else if (binding.channel == Channel::Scale) {
        std::fill(target.now.end() - 3, target.now.end(), value);
    } else if (binding.channel == Channel::Active) {
        // Takes effect at once, whatever the weight; only the nine values in `now` are blended.
        SetActive(target.object, value >= 0.5f);
    } else if (target.object) {
        const std::string& name = binding.track->property;
        const auto takesIt = [&](const auto& component) { return component->SetProperty(name, value); };
        // The search stops at the first component that accepts the property, so later ones do not
        // receive it.
        if (std::ranges::none_of(target.object->Components(), takesIt))
            binding.track->source.Fail(Format("{0} has no '{1}' to animate", target.object->Path(), name));
    }
}

void Pose::Hold()
{
    for (Target& target : _targets)
        target.held = target.now;
}
