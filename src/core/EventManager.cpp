/*
 * Turns database rows into the list of events to show and fetches a picture for each. Rows that
 * are hidden or whose criterion fails are dropped. The signal goes out once the whole current list
 * has its pictures, and a list number keeps answers meant for an earlier list out of it.
 */
#include "core/EventManager.h"

#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "core/database/RowReader.h"
#include "core/device/PictureCache.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(EventManager);

namespace {

constexpr int kLastRatingSession = 3;

bool Holds(std::string_view criterion)
{
    if (criterion == "hasLastVer")
        return Game::Version >= CommonDB::RecomandedVersion;
    if (criterion == "!hasLastVer")
        return Game::Version < CommonDB::RecomandedVersion;
    if (criterion == "giftCode")
        return !EqualsIgnoreCase(Game::Client.gift_code, Consts::GiftCode);
    if (criterion == "rateUs")
        return ZolmarAnalytics::GetTag(TAGS::sessions, 0) <= kLastRatingSession &&
               ZolmarAnalytics::GetTag(TAGS::rate_us, 0) == 0;
    // An unknown or empty criterion does not hold an event back.
    return true;
}

} // namespace

void EventManager::ResetFromDB(const std::vector<std::string>& rows)
{
    std::vector<GameEvent> events;
    std::vector<std::string> paths;
    for (const std::string& line : rows) {
        RowReader row(line);
        // Columns are read by position, so every read must stay in order, even for a row that is
        // dropped later.
        row.Skip();
        GameEvent event;
        event.Show = row.Bool();
        event.Criteria = Holds(row.Text());
        event.Type = row.Text();
        event.Title = row.Text();
        const std::string path = row.Text();
        event.AdditionalInfo = row.Text();
        event.ButtonText = row.Text();
        event.ButtonPosX = row.Int();
        if (event.Show && event.Criteria) {
            ZolmarDebug::Log("Event Added : " + event.Type + " " + event.Title);
            events.push_back(event);
            // Pushed together with the event, so one index serves both lists.
            paths.push_back(path);
        }
    }

    Object().SetActive(true);
    ActiveGameEvents = std::move(events);
    _picturesLoaded = 0;
    // Raised before fetching: an answer carrying an older number is ignored, as its index may not
    // fit the new list.
    ++_listNo;
    for (std::size_t event = 0; event < paths.size(); ++event) {
        FetchPicture(paths[event], Guard([this, event, listNo = _listNo](std::shared_ptr<const Image> picture) {
                         if (picture && listNo == _listNo)
                             TakePicture(event, std::move(picture));
                     }));
    }
}

void EventManager::TakePicture(std::size_t event, std::shared_ptr<const Image> picture)
{
    ActiveGameEvents[event].Image = std::move(picture);
    // Null pictures never get here, so they do not count toward the total.
    if (++_picturesLoaded < ActiveGameEvents.size())
        return;
    ZolmarDebug::Log("All Event Textures Loaded");
    PicturesArrived.emit(ActiveGameEvents.front());
}
