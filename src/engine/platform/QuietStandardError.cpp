/*
 * Points the standard error descriptor at /dev/null and later restores it from a duplicate. This
 * affects the whole process, C libraries included.
 */
#include "engine/platform/QuietStandardError.h"

#include <fcntl.h>
#include <unistd.h>

QuietStandardError::QuietStandardError() : _saved(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0))
{
    // Without a duplicate there would be no way back, so nothing is redirected.
    if (_saved < 0)
        return;
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

QuietStandardError::~QuietStandardError()
{
    if (_saved < 0)
        return;
    dup2(_saved, STDERR_FILENO);
    close(_saved);
}
