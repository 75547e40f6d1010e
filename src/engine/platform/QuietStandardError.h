#pragma once

/// Throws away what is written to standard error while it lives, for libraries that cannot be asked to be quiet.
class QuietStandardError {
public:
    QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError();

private:
    int _saved;
};
