#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/ZolmarDebug.h"
#include "core/language/AppStore.h"
#include "engine/base/Math.h"
#include "engine/net/Network.h"

/// What one run does differently from the build's settings and the device.
struct GameOptions {
    std::filesystem::path dataFolder;
    /// Where every connection really goes.
    std::optional<Endpoint> server;
    std::optional<EnumStores> store;
    /// What the device reports as its language.
    std::string language;
    glm::ivec2 size{1386, 780};
    std::optional<DebugMODE> debugMode;
};
