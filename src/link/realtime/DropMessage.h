#pragma once

#include <string_view>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/net/JsonRecord.h"

/// Logs a realtime message that is malformed or has no business here.
inline void DropMessage(std::string_view event, const JsonRecord& message)
{
    constexpr std::size_t kLongestQuote = 300;
    Log::Warning(Format("Dropped Message : {0} {1}", event, message.Source().substr(0, kLongestQuote)));
}
