#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Text.h"

/// A text and the name it is asked for by.
struct LangText {
    std::string Name;
    std::string Value;   ///< shaped and ordered for a label
    std::string Written; ///< in reading order, for the operating system and the clipboard
};

/// Named texts in the order they were added. The first text of a name is the one that is found.
class TextList {
public:
    void Add(LangText text);
    const LangText* Find(std::string_view name) const;

    auto begin() const { return _texts.begin(); }
    auto end() const { return _texts.end(); }

private:
    std::vector<LangText> _texts;
    TextMap<std::size_t> _positions;
};
