#pragma once

#include <string>
#include <string_view>

/// Joins Arabic-script letters and puts each line into the left-to-right order in which a label draws it.
/// Lines stay in reading order, first line first. Numbers, "{0:N0}" placeholders and colour tags keep their form,
/// so the result can still be formatted. A line without right-to-left letters comes back as it is.
std::string ShapeRightToLeft(std::string_view text);

bool IsRightToLeftLetter(char32_t letter);

/// Whether the text holds Arabic-script letters of which none has been through the shaper yet.
bool NeedsShaping(std::u32string_view text);

/// The plain letter whose isolated form this is; any other letter comes back unchanged.
char32_t PlainLetterOf(char32_t isolatedForm);
