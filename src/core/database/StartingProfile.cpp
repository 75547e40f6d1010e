/*
 * Reads a new player's starting values and rejects an oversized deck.
 */
#include "core/database/StartingProfile.h"

#include <stdexcept>

#include "core/database/CommonDB.h"
#include "core/database/RowReader.h"

StartingProfile StartingProfile::Parse(std::string_view line)
{
    RowReader row(line);
    // Braces guarantee evaluation from left to right; parentheses would leave the cell order open.
    StartingProfile start{row.Text(), row.Int(), row.Int(), row.Int(), row.Float(), RowReader::Numbers(row.Text())};
    if (start.Deck.Count() > CommonDB::kDeckSize)
        throw std::out_of_range("the deck has too many cards");
    return start;
}
