/*
 * Replaces what stands between the dash and the end of each restore path with asterisks.
 */
#include "link/transport/Secrets.h"

#include <algorithm>
#include <string_view>

std::string MaskSecrets(std::string text)
{
    // The path reads "client_restore/NUMBER/INVITATION-PASSWORD".
    constexpr std::string_view kRestorePath = "client_restore/";
    for (size_t at = text.find(kRestorePath); at != std::string::npos; at = text.find(kRestorePath, at + 1)) {
        // "client_restore/7/AB-xyz?p=1" becomes "client_restore/7/AB-****?p=1"; a dash beyond the
        // path's end is left alone.
        const size_t end = std::min(text.find_first_of("? \n", at), text.size());
        const size_t dash = text.find('-', at);
        if (dash < end)
            text.replace(dash + 1, end - dash - 1, "****");
    }
    return text;
}
