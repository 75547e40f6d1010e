#pragma once

#include <string_view>

/// Where a push-message service plugs in. None is attached, so nothing is sent.
class OneSignalManager {
public:
    static void PostDelayedMessage(std::string_view /*userId*/, std::string_view /*title*/,
                                   std::string_view /*content*/, int /*delaySecs*/)
    {
    }
    static void HandleUserId() {}
};
