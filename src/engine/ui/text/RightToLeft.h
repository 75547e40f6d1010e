#pragma once

#include <string>
#include <string_view>

/// How `ShapeRightToLeft` reads its text.
struct ShapingOptions {
    /// Off for a text whose tags will be shown as the letters they are.
    bool colorTags = true;
    /// Off for a left-to-right sentence that only quotes right-to-left words.
    bool rightToLeftSentence = true;
};

/// Joins Arabic-script letters and puts each line into the left-to-right order in which a label draws it.
/// Lines stay in reading order, first line first. Numbers, "{0:N0}" placeholders and colour tags keep their form,
/// so the result can still be formatted. A line without right-to-left letters comes back as it is. A letter typed in
/// one of its finished forms is read as its plain letter, and joined with its neighbours afresh.
std::string ShapeRightToLeft(std::string_view text, const ShapingOptions& options = {});

bool IsRightToLeftLetter(char32_t letter);

/// Under a right-to-left interface one such letter decides it; under any other, they must outnumber the Latin ones.
bool ReadsRightToLeft(std::u32string_view text, bool rightToLeftInterface);

/// Whether the text is still as it was typed: it holds a letter that the shaper would give a form, or finished forms
/// that join up only in reading order. What the shaper hands back, and the game's text fix, is drawn as it stands.
bool NeedsShaping(std::u32string_view text);
