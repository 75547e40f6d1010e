#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"

/// Curves that drive the properties of named objects over time, and events along the way.
struct Clip {
    struct Track {
        /// As SceneObject::Find takes it; "." is the animated object itself.
        std::string object;
        std::string property;
        Curve curve;
        DataNode source;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    /// From a clip's map, or its name in data/clips/. Each is read once.
    static const Clip& From(const DataNode& node);

    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
    /// In the order of their times.
    std::vector<Event> events;
};
