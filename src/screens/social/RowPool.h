#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Binder.h"

/// The rows of a list, cloned from a hidden sample when they are first needed.
template <class Row>
class RowPool {
public:
    explicit RowPool(std::size_t limit) : _limit(limit) {}

    void Bind(Binder& layout, std::string_view sampleName) { layout.Link(sampleName, _sample); }

    /// Shows that many rows, or as many as the limit allows, and hides the rest.
    std::span<const Ref<Row>> Show(std::size_t count)
    {
        _shown = std::min(count, _limit);
        while (_rows.size() < _shown)
            _rows.emplace_back(&CloneOf(*_sample));
        for (std::size_t i = 0; i < _rows.size(); ++i)
            SetActive(_rows[i], i < _shown);
        return Shown();
    }
    void Clear() { Show(0); }

    std::span<const Ref<Row>> Shown() const { return std::span(_rows).first(_shown); }

private:
    std::size_t _limit, _shown = 0;
    Ref<Row> _sample;
    std::vector<Ref<Row>> _rows;
};
