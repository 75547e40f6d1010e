#pragma once

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

/// Values made on helper threads before they are asked for, in the order given. Taking one that a helper is making
/// waits for it; one that no helper has begun is left to the caller; none is made twice.
template <typename Key, typename Value>
class MadeAhead {
public:
    using Maker = std::function<Value(const Key&)>;

    /// Enough to matter, while leaving most cores to the main thread and the graphics driver.
    static unsigned FewHelpers() { return std::clamp(std::thread::hardware_concurrency() / 4, 1U, 3U); }

    /// Each helper calls `startHelper` once on its own thread, for the maker it then uses; one that throws sends that
    /// helper home.
    MadeAhead(const std::vector<Key>& keys, unsigned helpers, std::function<Maker()> startHelper)
    {
        for (const Key& key : keys) {
            if (_entries.try_emplace(key).second)
                _order.push_back(key);
        }
        for (unsigned i = 0; i < helpers; ++i)
            _helpers.emplace_back([this, startHelper] { Help(startHelper); });
    }
    MadeAhead(const MadeAhead&) = delete;

    /// Waits only for the values under way.
    ~MadeAhead()
    {
        {
            const std::scoped_lock lock(_mutex);
            _isClosing = true;
        }
        for (std::thread& helper : _helpers)
            helper.join();
    }

    /// Rethrows what the maker threw for it.
    std::optional<Value> Take(const Key& key)
    {
        std::unique_lock lock(_mutex);
        const auto entry = _entries.find(key);
        if (entry == _entries.end())
            return std::nullopt;
        _made.wait(lock, [&] { return entry->second.state != State::Making; });
        Entry taken = std::move(entry->second);
        _entries.erase(entry);
        if (taken.error)
            std::rethrow_exception(taken.error);
        return std::move(taken.value);
    }

private:
    enum class State { Waiting, Making, Made };
    struct Entry {
        State state = State::Waiting;
        std::optional<Value> value;
        std::exception_ptr error;
    };

    void Help(const std::function<Maker()>& startHelper)
    {
        Maker make;
        try {
            make = startHelper();
        } catch (...) {
            // What this helper would have made is made when it is asked for.
            return;
        }
        while (const std::optional<Key> key = Claim()) {
            Entry made{.state = State::Made};
            try {
                made.value.emplace(make(*key));
            } catch (...) {
                made.error = std::current_exception();
            }
            const std::scoped_lock lock(_mutex);
            _entries.at(*key) = std::move(made);
            _made.notify_all();
        }
    }

    std::optional<Key> Claim()
    {
        const std::scoped_lock lock(_mutex);
        for (; !_isClosing && _next < _order.size(); ++_next) {
            const auto entry = _entries.find(_order[_next]);
            if (entry != _entries.end() && entry->second.state == State::Waiting) {
                entry->second.state = State::Making;
                return _order[_next++];
            }
        }
        return std::nullopt;
    }

    std::mutex _mutex;
    std::condition_variable _made;
    std::map<Key, Entry> _entries;
    /// The keys in the order wanted, and the first that no helper has claimed.
    std::vector<Key> _order;
    std::size_t _next = 0;
    bool _isClosing = false;
    std::vector<std::thread> _helpers;
};
