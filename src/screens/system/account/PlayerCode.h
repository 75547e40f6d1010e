#pragma once

#include <string>
#include <string_view>

std::string MyInvitationCode();

/// Puts an invitation or restore code on the clipboard and says so. A player whom the server has never met has no code.
void CopyPlayerCode(std::string_view code);

/// Sharing opens nothing on a desktop, so it also copies the code.
void ShareInvitationCode();
