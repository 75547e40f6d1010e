#pragma once

#include <string>
#include <string_view>

/// Decodes into `out`, keeping its memory. Each broken sequence becomes U+FFFD.
void DecodeUtf8(std::string_view text, std::u32string& out);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
