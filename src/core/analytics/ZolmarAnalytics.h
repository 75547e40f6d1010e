#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/analytics/TAGS.h"
#include "core/storage/Document.h"
#include "engine/base/Signal.h"

struct DeepAnalytic;

/// The tag store: counters and small choices, saved at every change and watched by the deep-analytics rules.
class ZolmarAnalytics {
public:
    using Value = Document::Value;

    /// What replaces "ARG0" in a tag's name: a text, a number or nothing.
    struct Argument {
        Argument() {}
        Argument(int number) : text(std::to_string(number)) {}
        Argument(const char* word) : text(word) {}
        Argument(std::string_view word) : text(word) {}
        Argument(const std::string& word) : text(word) {}

        std::optional<std::string> text;
    };

    /// Loads the stored tags. A damaged store gives way to its last good copy, or else to an empty one.
    static void Init();
    /// Sets the stored tags aside and begins an empty store, as for a new player.
    static void StartAfresh();
    static void Reset();

    static void SetTag(TAGS tag, const Value& value, const Argument& argument = {});
    /// The amount is an int or a float.
    static void AddTag(TAGS tag, const Value& amount, const Argument& argument = {});
    static void SetMaxTag(TAGS tag, int value, const Argument& argument = {});
    static void ToggleTag(TAGS tag, const Argument& argument = {});

    /// T is int, float, bool or std::string. A missing tag, one whose text does not read as T, or a number outside
    /// what its tag can mean (TagRange), gives the fallback and a line in the log.
    template <class T>
    static T GetTag(TAGS tag, const T& fallback, const Argument& argument = {});
    static std::string GetTag(TAGS tag, const char* fallback, const Argument& argument = {});
    static bool HasTag(TAGS tag, const Argument& argument = {});
    static bool HasTag(std::string_view key);
    /// Null when there is no tag of that full name.
    static const Value* FindTag(std::string_view key);
    /// Logs, as GetTag does, that a reader could make no sense of a tag and goes on with its default. The reason ends
    /// in a full stop.
    static void LogDefaultUsed(TAGS tag, std::string_view reason, const Argument& argument = {});

    /// Offers an event to the deep-analytics rules.
    static void LogDA(std::string_view eventName, const Value& value);
    /// Offers the player's money, gold, experience and trophies.
    static void LogDeepAnalytics();

    /// A rule has fired. The listener sends its record and then sets the preference of the rule's name to 1.
    static inline Signal<const DeepAnalytic&> RuleFired;
};
