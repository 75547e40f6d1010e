#include "core/EventManager.h"

#include "core/analytics/ZolmarAnalytics.h"
#include "core/device/PictureCache.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "engine/storage/UserFiles.h"
#include "support/CoreFixture.h"

namespace {

class EventManagerTest : public CoreFixture {
protected:
    EventManagerTest()
    {
        Http::UseStandIn([this](const HttpRequest& request, Http::Callback answer) {
            urls.push_back(request.url);
            answers.push_back(std::move(answer));
        });
        EventManager::PicturesArrived.connect(
            [this](const EventManager::GameEvent& event) { shown.push_back(event.Title); });
        Build("{name: Events, active: false, EventManager: {}}");
    }

    ~EventManagerTest() override { Http::UseStandIn(nullptr); }

    void AnswerWithPicture(int request)
    {
        const std::vector<std::uint8_t> jpeg = Image(4, 4).EncodeJpeg();
        answers.at(request)({.status = 200, .body = {jpeg.begin(), jpeg.end()}});
        Http::Poll();
    }

    std::vector<std::string> urls, shown;
    std::vector<Http::Callback> answers;
};

TEST_F(EventManagerTest, TheEventsThatApplyAreShownOnceAllTheirPicturesAreIn)
{
    ZolmarAnalytics::SetTag(TAGS::sessions, 4);
    const std::vector<std::string> rows = {
        "0,true,!hasLastVer,Upgrade,Update,a.jpg,,Go,0", "1,true,hasLastVer,Website,News,b.jpg,,Go,0",
        "2,false,always,Website,Hidden,c.jpg,,Go,0",     "3,true,rateUs,RateUs,Rate,d.jpg,,Go,0",
        "4,true,giftCode,GiftCode,Gift,e.jpg,,Go,0",
    };
    EventManager::Me->ResetFromDB(rows);
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0], "https://play.lanefront.example/api/Lanefront/files/b.jpg?p=3000");

    // Answered in reverse, so that the second request alone must not trigger the announcement.
    AnswerWithPicture(1);
    EXPECT_TRUE(shown.empty());
    AnswerWithPicture(0);
    EXPECT_EQ(shown, std::vector<std::string>{"News"});
    EXPECT_TRUE(UserFiles::Exists("b.dat"));

    // With the pictures already stored, the event is announced again without a new request.
    EventManager::Me->ResetFromDB(rows);
    EXPECT_EQ(urls.size(), 2u);
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(EventManagerTest, APictureCannotNameAFileOutsideTheCache)
{
    for (const char* path :
         {"../a.jpg", "/tmp/a.jpg", "a/b.jpg", "..\\a.jpg", "", ".jpg", "a.txt", "preferences.jpg", "CommonDB.jpg"}) {
        // A picture b.jpg is stored as b.dat, so the last two names would land on preferences.dat
        // and CommonDB.dat; they are refused like the paths and the wrong extensions.
        EXPECT_EQ(PictureCacheName(path), std::nullopt) << path;
        EventManager::Me->ResetFromDB({std::string("0,true,,Website,News,") + path + ",,Go,0"});
    }
    EXPECT_TRUE(urls.empty());
    EXPECT_TRUE(shown.empty());
}

} // namespace
