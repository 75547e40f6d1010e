#pragma once

#include <array>
#include <limits>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/SceneObject.h"

/// The objects that a set of clips moves, and the writing of the clips' values into them.
/// It remembers how each object stood at first, so that what one clip moved comes to rest under the next.
class Pose {
public:
    /// Finds the clip's objects below `root`, and returns the number by which Apply knows the clip.
    std::size_t Prepare(const Clip& clip, SceneObject& root);

    /// Sets everything to the clip's values at a time. A weight below 1 blends from the pose that was last held.
    void Apply(std::size_t clip, float time, float weight = 1);
    /// Makes the present pose the one to blend from.
    void Hold();

private:
    enum class Channel { X, Y, Z, RotateX, RotateY, RotateZ, ScaleX, ScaleY, ScaleZ, Scale, Active, OfComponent };
    /// Position, angles and scale, indexed by channel.
    using Values = std::array<float, 9>;

    struct Target {
        Ref<SceneObject> object;
        Values rest{}, held{}, now{};
        /// Only these of position, rotation and scale are written, so that code can own the others.
        std::array<bool, 3> animated{};
        /// The angles last written and the rotation they made: most frames of a clip hold some bones still, and
        /// turning angles into a rotation costs more than comparing them. Not a number at first, so never equal.
        Vec3 turnedAngles{std::numeric_limits<float>::quiet_NaN()};
        Quat turned{};
    };

    struct Binding {
        const Clip::Track* track;
        std::size_t target;
        Channel channel;
    };

    std::size_t TargetFor(SceneObject& object);
    void Sample(const Binding& binding, float time);

    std::vector<Target> _targets;
    std::vector<std::vector<Binding>> _clips;
};
