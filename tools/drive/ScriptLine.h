#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// A line that makes no sense. It ends the run with exit code 2.
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A line that found the game otherwise than it said. It ends the run with exit code 1.
struct LineFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Hands out the words of one script line. Double quotes make one word of several; a "#" after a blank starts a
/// comment.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    bool AtEnd() const { return _rest.empty(); }

    // Each throws BadLine, naming `what` was expected, when it is not there.
    std::string Word(std::string_view what);
    float Number(std::string_view what);
    float SignedNumber(std::string_view what);
    /// All that is left, which may be nothing.
    std::string Rest();
    /// A number at the end of the line, if there is one and it is not all that is left.
    std::optional<float> TrailingNumber();
    void ExpectEnd() const;

private:
    std::string_view _rest;
};
