#include "playtest/Conditions.h"

#include "engine/core/Files.h"
#include "platform/standins/StandIns.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace confetti::playtest {
namespace {

TEST(Logged, CountsWhatTheAnalyticsFileKeptBeforeItTurnedOverToo)
{
    const TemporaryFolder folder;
    const std::string file = folder.path + "/events.jsonl";
    EXPECT_EQ(CountLogged(file, "start"), 0);

    StandInAnalytics analytics(file);
    analytics.LogEvent("start", {});
    EXPECT_EQ(CountLogged(file, "start"), 1);

    // Enough to fill the file once, and no more, so that the older file keeps all that the first one held.
    const std::string padding(1000, 'x');
    const int taps = StandInAnalytics::LargestFile / padding.size();
    for (int tap = 0; tap < taps; ++tap)
        analytics.LogEvent("tap", {{"padding", padding}});
    analytics.LogEvent("start", {});
    ASSERT_TRUE(std::filesystem::exists(Files::OlderOf(file)));

    EXPECT_EQ(CountLogged(file, "start"), 2);
    EXPECT_EQ(CountLogged(file, "tap"), taps);
    EXPECT_EQ(CountLogged(file, "tapped"), 0);
}

}
}
