/*
 * Asks for the leader board and the tournament schedule. Board replies go to the caller as they
 * came, while a schedule is parsed first and its remaining seconds become an end time on the game
 * clock.
 */
#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "core/Game.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "link/PacketManager.h"
#include "link/queue/ReadReply.h"

namespace {

using Schedule = std::array<int, 4>;

// Reads "12-345-346-600" as {12, 345, 346, 600} and throws for anything but four whole numbers.
Schedule ReadSchedule(const std::string& text)
{
    const std::vector<std::string> parts = Split(text, '-');
    Schedule numbers{};
    if (parts.size() != numbers.size() ||
        !std::ranges::all_of(parts, [](auto& part) { return ParseInt(part).has_value(); }))
        throw std::runtime_error("Four whole numbers were expected");
    std::ranges::transform(parts, numbers.begin(), [](auto& part) { return *ParseInt(part); });
    return numbers;
}

} // namespace

void PacketManager::LeaderBoard(int boardNo, int rowCount, ReplyHandler callback)
{
    AddPacket({.PType = PacketType::Online,
               .Url = Format("leader_board/{0}/{1}/{2}", boardNo, rowCount, Http::Escape(GameClient::MainId())),
               .Callback = std::move(callback)});
}

void PacketManager::TournamentUpdate(TournamentHandler callback)
{
    AddPacket({.Url = "tournament", .Callback = [callback = std::move(callback)](const Reply& reply) {
                   // Without a readable schedule the callback is not called.
                   if (const auto schedule = ReadReply(reply, ReadSchedule, "Unable To Load Tournament! ")) {
                       const auto [tourNo, tourId, nextTourId, secondsLeft] = *schedule;
                       // Raising a negative clock to 0 keeps the subtraction below from
                       // overflowing, and the sum then stops at the largest int instead of
                       // wrapping round.
                       const int now = std::max(0, Game::CurrentTimeRough());
                       callback(tourNo, tourId, nextTourId,
                                now + std::min(secondsLeft, std::numeric_limits<int>::max() - now));
                   }
               }});
}
