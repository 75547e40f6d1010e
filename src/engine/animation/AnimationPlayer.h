#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/animation/Pose.h"
#include "engine/scene/Component.h"

/// Plays clips on its object and the objects below it, one at a time.
class AnimationPlayer final : public Component {
public:
    /// Raised with the name of each event that the clip passes.
    Signal<std::string_view> EventReached;

    void AddClip(std::string name, const Clip& clip);
    /// Calls a member of `owner` for every event of that name.
    template <class Owner>
    void OnEvent(std::string name, Owner& owner, void (Owner::*handler)())
    {
        owner.Listen(EventReached, [name = std::move(name), &owner, handler](std::string_view reached) {
            if (reached == name)
                (owner.*handler)();
        });
    }

    /// Events at `fromTime` itself are raised too.
    void Play(std::string_view clip, float fromTime = 0);
    /// Plays from the start, blending out of the present pose.
    void CrossFade(std::string_view clip, float seconds);
    /// Leaves everything as it stands.
    void Stop() { _playing = false; }
    /// Jumps, raising none of the events in between.
    void Seek(float time);

    bool IsPlaying() const { return _playing; }
    float ClipTime() const { return _time; }
    /// Whether a clip has run to its end, or a loop has gone round once.
    bool HasReachedEnd() const { return _reachedEnd; }
    float Speed() const { return _speed; }
    /// Not below 0, which holds the clip still.
    void SetSpeed(float speed) { _speed = std::max(speed, 0.0f); }

private:
    struct NamedClip {
        std::string name;
        const Clip* clip;
        /// Its number in the pose, once it has been played.
        std::optional<std::size_t> prepared;
    };

    void Bind(Binder& layout) override;
    void OnEnable() override;
    void Animate() override;

    void Select(std::string_view name);
    void Advance(float seconds);
    void ApplyPose();

    std::vector<NamedClip> _clips;
    std::string _clipOnEnable;
    bool _onRealTime = false;

    Pose _pose;
    std::size_t _current = 0, _nextEvent = 0;
    float _time = 0, _speed = 1;
    float _fadeLength = 0, _fadeTime = 0;
    bool _playing = false, _reachedEnd = false;
    /// Counts jumps, to notice that an event's handler has made one.
    int _seeks = 0;
};
