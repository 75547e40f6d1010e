/*
 * Gives each numeric tag the bounds that ZolmarAnalytics checks when it reads a stored int or
 * float. Both bounds belong to the range.
 */
#include "core/analytics/TagRange.h"

#include <limits>

std::optional<TagRange> TagRange::Of(TAGS tag)
{
    constexpr double kMostTimes = std::numeric_limits<int>::max();
    switch (tag) {
    case TAGS::DAPercent:
        // A rule is live while this number is below its percentage, so one of 100 takes in every
        // value up to 99.
        return TagRange{0, 99};
    case TAGS::gdpr_consent:
        return TagRange{-1, 1};
    case TAGS::deck_no:
        // Decks count from 0, so three decks give 0 to 2.
        return TagRange{0, kDecks - 1};
    case TAGS::audio_volume:
    case TAGS::music_volume:
        return TagRange{0, 1};
    // Sums of seconds, and of gold and money paid out as decimals.
    case TAGS::tot_time:
    case TAGS::vid_gold:
    case TAGS::vid_money:
        // The finite upper bound keeps out infinity, and a NaN fails both comparisons.
        return TagRange{0, std::numeric_limits<float>::max()};
    // Counts of what the player did, or of what was spent on it: never below none.
    case TAGS::sessions:
    case TAGS::win_no:
    case TAGS::lose_no:
    case TAGS::shop_gift_gold:
    case TAGS::buy_salecard_gold:
    case TAGS::buy_salecard_mon:
    case TAGS::unit_unlocked:
    case TAGS::unit_upgrade_ARG0:
    case TAGS::unit_upgrade_sooner_ARG0:
    case TAGS::unit_upgrade:
    case TAGS::unit_upgrade_sooner:
    case TAGS::ZG_Clicked:
    case TAGS::Show_APP_ARG0:
    case TAGS::chest_bought:
    case TAGS::chest_start:
    case TAGS::chest_opened_ARG0:
    case TAGS::chest_hurry:
    case TAGS::vid_req_ARG0:
    case TAGS::vid_chest:
    case TAGS::shop_buy_oil:
    case TAGS::dc_max_winno:
    case TAGS::qb_winno:
    case TAGS::wt_winno:
    case TAGS::quests_no:
    case TAGS::profile_name:
    case TAGS::profile_avatar:
    case TAGS::spin_wheel:
    case TAGS::vid_wheel:
        return TagRange{0, kMostTimes};
    // A tag not listed above has no bounds, so its readers accept whatever number it holds.
    default:
        return std::nullopt;
    }
}
