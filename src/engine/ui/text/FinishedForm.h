#pragma once

#include <cstddef>
#include <optional>
#include <string>

/// A presentation form that the shaper gives an Arabic-script letter, read back: the plain letters it stands for, and
/// the sides on which it joins.
struct FinishedForm {
    /// Appends the plain letters that `letter` stands for: lam and alef for their ligature, the letter for one of its
    /// forms, and any other letter as it is. Returns how many.
    static std::size_t AppendPlain(char32_t letter, std::u32string& out);
    /// The plain letter whose isolated form this is; any other letter comes back unchanged.
    static char32_t PlainOfIsolated(char32_t letter);
    /// Whether the shaper gives this plain letter forms of its own.
    static bool IsShapeable(char32_t letter);
    /// How a right-to-left letter joins as it stands, a plain one standing alone; nothing for any other letter.
    static std::optional<FinishedForm> Of(char32_t letter);

    /// Joined to the letter before it, and to the one after it, in reading order.
    bool joinsBefore = false, joinsAfter = false;
};
