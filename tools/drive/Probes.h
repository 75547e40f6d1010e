#pragma once

#include <functional>
#include <string>
#include <string_view>

class Driver;

/// What a script can read of the game, and the few things it may arrange. An unknown name throws BadLine.
class Probes {
public:
    using Probe = std::function<std::string()>;

    static Probe Find(const Driver& driver, std::string_view name);
    /// "profile.KEY" or "tag.KEY". The change is saved.
    static void Set(std::string_view name, const std::string& value);
    /// Makes the player one who has finished both tutorials and answered the privacy question.
    static void SkipTutorial();
    /// Damages every tag stored on the device, and every tag that takes no argument, before the game reads them, and
    /// prints each as "tag.KEY VALUE".
    static void GarbleTags();
};
