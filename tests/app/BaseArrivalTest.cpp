/*
 * Checks that a negative trophy count, overall or weekly, is raised to zero and sent to the
 * server, and that nothing is sent when neither is negative.
 */
#include "app/BaseArrival.h"

#include "engine/base/Format.h"
#include "support/LinkFixture.h"

namespace {

using BaseArrivalTest = LinkFixture;

TEST_F(BaseArrivalTest, ATrophyDebtIsWrittenOffOnTheServerToo)
{
    struct Case {
        int trophy, weekly;
    };
    for (const Case owed : {Case{-3, -5}, Case{10, -5}, Case{-3, 7}}) {
        player.trophy = owed.trophy;
        player.wt_trophy = owed.weekly;
        BaseArrival::WriteOffTrophyDebt();
        Drain();
        const std::string pushed =
            Format(R"({{"trophy":{0},"wt_trophy":{1}}})", std::max(owed.trophy, 0), std::max(owed.weekly, 0));
        EXPECT_EQ(server->Requests().back().body, pushed) << owed.trophy << " " << owed.weekly;
    }

    // The last case leaves the counts at 0 and 7, so a further call must add no request.
    const std::size_t sent = server->Requests().size();
    BaseArrival::WriteOffTrophyDebt();
    Drain();
    EXPECT_EQ(server->Requests().size(), sent) << "nothing is owed";
}

} // namespace
