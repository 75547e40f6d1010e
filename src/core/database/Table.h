#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

/// A vector for indices that come from data or a profile: one that is out of range throws std::out_of_range.
template <class T>
class Table : public std::vector<T> {
public:
    using std::vector<T>::vector;
    Table(std::vector<T> rows) : std::vector<T>(std::move(rows)) {}

    int Count() const { return static_cast<int>(this->size()); }
    bool HasRow(int index) const { return index >= 0 && index < Count(); }

    template <class Index>
    T& operator[](Index index)
    {
        return this->at(Position(index));
    }

    template <class Index>
    const T& operator[](Index index) const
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
