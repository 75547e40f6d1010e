#include "link/startup/LocalTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <sstream>

#include <fmt/chrono.h>

#include "core/database/CommonDB.h"
#include "engine/base/Text.h"

namespace {

constexpr std::time_t kBeginning =
    std::chrono::sys_seconds(std::chrono::sys_days(CommonDB::BeginingOfTime)).time_since_epoch().count();
/// Leaves a 32-bit clock some years of room for the timers that are added to it.
constexpr double kLatestMoment = 2e9;

double FromUnixTime(double unixTime)
{
    const auto whole = static_cast<std::time_t>(unixTime);
    std::tm local{};
    localtime_r(&whole, &local);
    return unixTime + static_cast<double>(local.tm_gmtoff - kBeginning);
}

/// Reads what follows the seconds, a fraction and a zone, as the seconds to add for universal time.
std::optional<double> ReadTail(std::string_view tail)
{
    const size_t zoneStart = std::min(tail.find_first_not_of(".0123456789"), tail.size());
    const double fraction = tail.starts_with('.') ? ParseFloat(tail.substr(0, zoneStart)).value_or(0) : 0;
    const std::string zone(Trim(tail.substr(zoneStart)));
    if (zone.empty() || zone == "Z" || zone == "GMT")
        return fraction;

    char sign = 0;
    int hours = 0, minutes = 0;
    if (std::sscanf(zone.c_str(), "%c%2d:%2d", &sign, &hours, &minutes) != 3 || (sign != '+' && sign != '-'))
        return std::nullopt;
    return fraction + (sign == '+' ? -60 : 60) * (hours * 60 + minutes);
}

} // namespace

double LocalTime::Now()
{
    return FromUnixTime(std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
}

std::optional<double> LocalTime::Parse(std::string_view text)
{
    for (const char* format : {"%Y-%m-%dT%T", "%Y-%m-%d %T", "%m/%d/%Y %T", "%a, %d %b %Y %T"}) {
        std::istringstream stream{std::string(Trim(text))};
        // The parser accepts a text that merely stops early; the seconds tell whether it got to the end.
        std::tm parts{.tm_sec = -1};
        if (!(stream >> std::get_time(&parts, format)) || parts.tm_sec < 0)
            continue;

        std::string rest;
        std::getline(stream, rest);
        if (const std::optional<double> correction = ReadTail(rest)) {
            const double moment = FromUnixTime(static_cast<double>(timegm(&parts)) + *correction);
            if (moment >= 0 && moment <= kLatestMoment)
                return moment;
        }
    }
    return std::nullopt;
}

std::string LocalTime::Describe(double moment)
{
    return fmt::format("{:%m/%d/%Y,%H:%M}", fmt::gmtime(kBeginning + static_cast<std::time_t>(moment)));
}
