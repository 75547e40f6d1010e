#pragma once

#include <string>
#include <string_view>

#include "core/database/Table.h"
#include "engine/base/EnumNames.h"

/// Reads the cells of one database row from left to right. A cell that is missing or does not parse throws.
class RowReader {
public:
    explicit RowReader(std::string_view line, char separator = ',');

    std::string_view Untrimmed();
    std::string Text();
    /// The current language's text for the key in the cell.
    std::string Translated();
    int Int();
    float Float();
    bool Bool();
    void Skip(int cells = 1);

    template <class T>
    T Enum(T fallback)
    {
        return ParseEnum<T>(Text()).value_or(fallback);
    }

    int Remaining() const { return _cells.Count() - _next; }

    /// The numbers of a list such as "0-1-8".
    static Table<int> Numbers(std::string_view list);

private:
    Table<std::string> _cells;
    int _next = 0;
};
