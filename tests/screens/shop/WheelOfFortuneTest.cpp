/*
 * Draws prizes from a fixed seed: the first must be section 0, which then wins about 44,000 / 40 =
 * 1,100 times, while the other eleven share the remaining 42,900, about 3,900 each.
 */
#include <array>

#include "engine/base/Random.h"
#include "screens/shop/wheel/WidgetWheelOfFortune.h"
#include "support/CoreFixture.h"

namespace {

using WheelOfFortuneTest = CoreFixture;

TEST_F(WheelOfFortuneTest, TheJackpotComesFirstAndThenOnceInFortySpins)
{
    Random::Seed(1);
    EXPECT_EQ(WidgetWheelOfFortune::DrawPrize(), 0);

    std::array<int, 12> wins{};
    for (int spin = 0; spin < 44000; ++spin)
        ++wins.at(WidgetWheelOfFortune::DrawPrize());
    EXPECT_NEAR(wins[0], 1100, 130);
    for (std::size_t section = 1; section < wins.size(); ++section)
        EXPECT_NEAR(wins[section], 3900, 240) << section;
}

} // namespace
