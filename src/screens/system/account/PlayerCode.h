#pragma once

#include <string_view>

/// Puts an invitation or restore code on the clipboard and says so. A player whom the server has never met has no code.
void CopyPlayerCode(std::string_view code);
