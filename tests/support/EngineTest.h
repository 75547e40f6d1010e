#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Scene.h"

/// Collects the log's lines for as long as it lives.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    bool Contains(std::string_view text) const;

    std::vector<std::string> lines;
};

/// A running engine with an empty scene, a data folder of its own and tests/data/ beside the game's data.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(HeadlessPlatform::Clock clock = HeadlessPlatform::Clock::Virtual);

    /// Builds an object from YAML.
    SceneObject& Build(const std::string& yaml, SceneObject* parent = nullptr);

    void RunFrames(int count);
    void RunSeconds(float seconds);
    /// False when the time ran out first.
    bool RunUntil(const std::function<bool()>& done, float seconds = 60);

    HeadlessPlatform platform;
    Runtime runtime;
};
