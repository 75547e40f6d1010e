/*
 * Plays one named clip at a time. Play and CrossFade select a clip and seek into it; Animate then
 * advances the time, raises the events passed and poses the objects. Event handlers may call back
 * into the player during Advance, which watches the seek count, the playing flag and the speed for
 * that.
 */
#include "engine/animation/AnimationPlayer.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(AnimationPlayer);

void AnimationPlayer::Bind(Binder& layout)
{
    for (const auto& [name, clip] : layout.Setting("clips").Entries())
        AddClip(name, Clip::From(clip));
    layout.Field("play", _clipOnEnable);
    layout.Field("speed", _speed);
    layout.Field("realTime", _onRealTime);
}

void AnimationPlayer::OnEnable()
{
    if (!_clipOnEnable.empty())
        Play(_clipOnEnable);
}

void AnimationPlayer::AddClip(std::string name, const Clip& clip)
{
    _clips.push_back({std::move(name), &clip});
}

void AnimationPlayer::Play(std::string_view clip, float fromTime)
{
    Select(clip);
    _fadeLength = 0;
    Seek(fromTime);
}

void AnimationPlayer::CrossFade(std::string_view clip, float seconds)
{
    Select(clip);
    // Hold must come before Seek, which applies the new clip and would overwrite the pose to blend
    // from.
    _pose.Hold();
    _fadeLength = seconds;
    _fadeTime = 0;
    Seek(0);
}

void AnimationPlayer::Select(std::string_view name)
{
    const auto found = std::ranges::find(_clips, name, &NamedClip::name);
    if (found == _clips.end())
        throw DataError(Format("{0} has no clip called '{1}'", Object().Path(), name));
    // Objects are looked up at the first play, so they need not exist when the clip is added.
    if (!found->prepared)
        found->prepared = _pose.Prepare(*found->clip, Object());
    _current = found - _clips.begin();
    _playing = true;
    _reachedEnd = false;
}

void AnimationPlayer::Seek(float time)
{
    if (_clips.empty() || !_clips[_current].prepared)
        return;
    const auto& events = _clips[_current].clip->events;
    _time = time;
    // Finds the first event not earlier than `time`, so one exactly there is still to come.
    _nextEvent = std::ranges::lower_bound(events, time, {}, &Clip::Event::time) - events.begin();
    ++_seeks;
    ApplyPose();
}

void AnimationPlayer::Animate()
{
    if (!_playing)
        return;
    const float delta = _onRealTime ? Time::RealDelta() : Time::Delta();
    // The fade ignores the clip's speed and goes on even at speed 0.
    _fadeTime += delta;
    if (_speed > 0)
        Advance(delta * _speed);
    ApplyPose();
}

void AnimationPlayer::Advance(float seconds)
{
    const Clip& clip = *_clips[_current].clip;
    const int seeks = _seeks;
    // A step may cross the end several times. With length 1, time 0.9 and a step of 0.3, the goal
    // is 1.2, then 0.2 with the events from the beginning.
    for (float goal = _time + seconds;; goal -= clip.length, _nextEvent = 0) {
        while (_nextEvent < clip.events.size() && clip.events[_nextEvent].time <= goal) {
            const Clip::Event& event = clip.events[_nextEvent++];
            _time = event.time;
            EventReached.emit(event.name);
            // After a handler has jumped, stopped or frozen the clip, the rest of this step no
            // longer applies.
            if (_seeks != seeks || !_playing || _speed == 0)
                return;
        }
        _time = std::min(goal, clip.length);
        if (goal < clip.length)
            return;
        _reachedEnd = true;
        if (!clip.loops) {
            // A clip shorter than its fade stays playing on its last pose until the fade is done.
            _playing = _fadeTime < _fadeLength;
            return;
        }
    }
}

void AnimationPlayer::ApplyPose()
{
    _pose.Apply(*_clips[_current].prepared, _time, _fadeLength > 0 ? Clamp01(_fadeTime / _fadeLength) : 1);
}
