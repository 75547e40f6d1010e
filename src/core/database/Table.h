#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

/// A vector for indices that come from data or a profile: one that is out of range throws std::out_of_range.
template <class Row>
class Table : public std::vector<Row> {
public:
    using std::vector<Row>::vector;

    int Count() const { return static_cast<int>(this->size()); }
    bool HasRow(int index) const { return index >= 0 && index < Count(); }

    template <class Index>
    Row& operator[](Index index)
    {
        return this->at(Position(index));
    }

    template <class Index>
    const Row& operator[](Index index) const
    {
        return this->at(Position(index));
    }

private:
    template <class Index>
    static std::size_t Position(Index index)
    {
        static_assert(std::is_integral_v<Index> || std::is_enum_v<Index>);
        return static_cast<std::size_t>(index);
    }
};
