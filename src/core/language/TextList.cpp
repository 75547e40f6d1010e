/*
 * Keeps texts in a vector, with a map from name to position.
 */
#include "core/language/TextList.h"

void TextList::Add(LangText text)
{
    // Must precede the push: size() is still the new index, and the move takes Name away.
    _positions.try_emplace(text.Name, _texts.size());
    _texts.push_back(std::move(text));
}

const LangText* TextList::Find(std::string_view name) const
{
    const auto position = _positions.find(name);
    return position != _positions.end() ? &_texts[position->second] : nullptr;
}
