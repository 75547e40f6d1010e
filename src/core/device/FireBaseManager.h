#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// Where a crash-report service plugs in. None is attached, so nothing is sent.
class FireBaseManager final : public Component {
public:
    static void InitializeFirebase() {}
    static void AndroidLog(std::string_view message);

private:
    void Start() override;
};
