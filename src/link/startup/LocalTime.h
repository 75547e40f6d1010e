#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Moments as the game clock counts them: seconds since 2016-01-01 on the device's own wall clock.
class LocalTime {
public:
    static double Now();
    /// Reads "2026-03-01T12:00:00Z" and its relatives, "03/01/2026 12:00:00" or "Sun, 01 Mar 2026 12:00:00 GMT".
    /// A time without a zone is universal time. Nothing for a moment that the game clock cannot hold.
    static std::optional<double> Parse(std::string_view text);
    /// The short date, a comma and the short time.
    static std::string Describe(double moment);
};
