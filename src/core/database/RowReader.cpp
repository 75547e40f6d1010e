/*
 * Walks the cells of a split line with a single cursor. The getters all go through Untrimmed,
 * which checks for the end and steps on, so a cell is used up even when parsing it then throws.
 */
#include "core/database/RowReader.h"

#include <stdexcept>

#include "core/database/CommonDB.h"
#include "core/database/ParseAs.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"

RowReader::RowReader(std::string_view line, char separator) : _cells(Split(line, separator)) {}

std::string_view RowReader::Untrimmed()
{
    if (Remaining() == 0)
        throw std::out_of_range(Format("too few cells ({0})", _cells.Count()));
    // The view points into this reader's cells and must not outlive it.
    return _cells[_next++];
}

std::string RowReader::Text()
{
    return std::string(Trim(Untrimmed()));
}

std::string RowReader::Translated()
{
    return CommonDB::Host.Translate(Trim(Untrimmed()));
}

int RowReader::Int()
{
    return RequireAs<int>(Untrimmed());
}

float RowReader::Float()
{
    return RequireAs<float>(Untrimmed());
}

bool RowReader::Bool()
{
    return RequireAs<bool>(Untrimmed());
}

void RowReader::Skip(int cells)
{
    for (int i = 0; i < cells; ++i)
        Untrimmed();
}

Table<int> RowReader::Numbers(std::string_view list)
{
    Table<int> numbers;
    // The dash separates, so a list cannot hold negative numbers.
    for (RowReader pieces(list, '-'); pieces.Remaining() > 0;)
        numbers.push_back(pieces.Int());
    return numbers;
}
