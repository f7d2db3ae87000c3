#include "playtest/Durations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace confetti::playtest {
namespace {

TEST(Durations, TellTheirSpreadToWithinOnePercentHoweverMany)
{
    // Steps as a long walk has them: mostly quick, with a long tail, a very long one and some under a microsecond.
    std::mt19937 random(7);
    std::lognormal_distribution<double> quick(0.5, 1.2);
    std::vector<double> all{40'000, 0.0002};
    for (int i = 0; i < 200'000; ++i)
        all.push_back(quick(random));
    Durations durations;
    for (const double ms : all)
        durations.Add(ms);
    std::ranges::sort(all);

    EXPECT_EQ(durations.Count(), all.size());
    EXPECT_EQ(durations.Longest(), 40'000);
    EXPECT_EQ(durations.Percentile(100), 40'000);
    for (const std::size_t percent : {1, 50, 90, 99}) {
        const double exact = all[all.size() * percent / 100];
        EXPECT_GE(durations.Percentile(percent), exact) << percent;
        EXPECT_LE(durations.Percentile(percent), exact * 1.01) << percent;
    }

    // With few, each share is one of them, and never more than the longest.
    Durations few;
    EXPECT_EQ(few.Percentile(50), 0);
    for (const double ms : {3.0, 1.0, 2.0})
        few.Add(ms);
    EXPECT_NEAR(few.Percentile(0), 1, 0.01);
    EXPECT_NEAR(few.Percentile(50), 2, 0.02);
    EXPECT_EQ(few.Percentile(99), 3);
}

}
}
