#include "engine/ui/text/RightToLeft.h"

#include <gtest/gtest.h>

TEST(RightToLeft, JoinsAndReordersWhileNumbersPlaceholdersAndTagsKeepTheirForm)
{
    const std::string salam = "\uFEE1\uFEFC\uFEB3";
    const std::string ba = "\uFE8E\uFE91";
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Level {0}!", "Level {0}!"},
        {"سلام", salam},
        {"سلام با", ba + " " + salam},
        {"سلام\nبا", salam + "\n" + ba},
        {"سلام {0:N0} با", ba + " {0:N0} " + salam},
        {"{0} با {1}/{2}", "{1}/{2} " + ba + " {0}"},
        {"با 1,200 +5 50% 01:30", "01:30 50% +5 1,200 " + ba},
        {"Ali با", ba + " Ali"},
        {"(با)", "(" + ba + ")"},
        {"[FFD83A]سلام[-] با", ba + " [FFD83A]" + salam + "[-]"},
        {"[FFD83A]با\nبا", "[FFD83A]" + ba + "[-]\n[FFD83A]" + ba + "[-]"},
        {"ب\uFB90ا", "\uFE8E\uFB91\uFE91"},
        {"ب\u200Cب", "\uFE8F\uFE8F"},
        {"بَا", "\uFE8E\u064E\uFE91"},
        {"با\xD8", "\uFFFD" + ba},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(ShapeRightToLeft(typed), shown) << typed;
}
