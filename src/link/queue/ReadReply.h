#pragma once

#include <exception>
#include <optional>
#include <string>

#include "core/ZolmarDebug.h"
#include "link/queue/Packet.h"

/// What `read` makes of a reply. When there is no reply, or `read` throws, the reason is logged after the label.
template <class Reader>
auto ReadReply(const Reply& reply, Reader read, const std::string& label) -> std::optional<decltype(read(*reply))>
{
    try {
        if (reply)
            return read(*reply);
        ZolmarDebug::LogError(label + "No reply came");
    } catch (const std::exception& error) {
        ZolmarDebug::LogError(label + error.what());
    }
    return std::nullopt;
}
