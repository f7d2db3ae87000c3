#include "engine/ui/Overlay.h"
#include "engine/ui/ScrollRect.h"
#include "services/PromotionTest.h"
#include "services/promotion/CPDetail.h"
#include "services/promotion/CPStartPage.h"
#include "services/promotion/LoadingCP.h"
#include "services/promotion/MoreApp.h"

#include <fmt/core.h>

namespace confetti {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr int Listed = 20'000;

/// Entry i is game i % games.
std::string Games(int count, int games)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += fmt::format(R"({}{{"icon": "{}", "link": "https://store/{}"}})", i ? "," : "", i % games, i % games);
    return list;
}

std::string Indexes(int count, int games)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += fmt::format("{}{}", i ? "," : "", i % games);
    return list;
}

std::vector<std::string> LinksOf(const std::vector<GameItem>& apps)
{
    std::vector<std::string> links;
    for (const GameItem& app : apps)
        links.push_back(app.link);
    return links;
}

/// The links of the first `count` entries of a list of `games` games over and over.
std::vector<std::string> FirstLinks(std::size_t count, int games)
{
    std::vector<std::string> links;
    for (std::size_t i = 0; i < count; ++i)
        links.push_back(fmt::format("https://store/{}", static_cast<int>(i) % games));
    return links;
}

class LongFeeds : public PromotionTest, public testing::WithParamInterface<int> {
protected:
    /// Every feed lists 20,000 games, which are that many different ones taken in turn.
    void ServeFeeds(int games)
    {
        Settings& settings = EditSettings();
        settings.crossPromotionHost = settings.loadingPromotionHost = settings.moreAppsHost = server.Host();
        const std::string base = fmt::format(R"("baseUrl": "{}/icons/")", server.Host());
        const std::string app = R"({"icon": "0", "link": "https://store/tile"})";
        server.Serve("/cpv2/config", {fmt::format(R"({{{}, "rec": {}, "newGame": {}, "feature": {}, "games": [{}], )"
                                                  R"("reclist": [{}], "list": [{}]}})",
                                                  base, app, app, app, Games(games, games), Indexes(Listed, games),
                                                  Indexes(Listed, games))});
        server.Serve("/loadingcp/config", {fmt::format(R"({{{}, "games": [{}]}})", base, Games(Listed, games))});
        server.Serve("/appinfo/getVrellInfo/",
                     {fmt::format(R"({{{}, "more": "0", "apps": [{}]}})", base, Games(Listed, games))});
    }

    /// The one warning that names the list, which must say how many it left out.
    void ExpectLeftOutOnce(const std::string& list, std::size_t taken)
    {
        std::vector<std::string> told;
        for (const std::string& warning : warnings)
            if (warning.find(list) != std::string::npos)
                told.push_back(warning);
        ASSERT_THAT(told, SizeIs(1)) << list;
        EXPECT_THAT(told[0], HasSubstr(fmt::format("leaves out {}", Listed - taken)));
    }
};

TEST_P(LongFeeds, FillThePagesNoMoreThanTheyCanShowInTheFeedsOrder)
{
    const int games = GetParam();
    ServeFeeds(games);
    RunToTitle();
    ASSERT_TRUE(StepUntil([] { return Shown("recdetail/content/btnClose"); }));
    ASSERT_TRUE(StepUntil([] { return LoadingCpManager::Instance().Ready(); }));
    Node* strips = OpenOverlay("ui/promotion/strips");
    strips->Get<MoreApp>()->IfChristmas = true;
    Node* christmas = strips->Need("ChristmasSV/Viewport/Content");
    ASSERT_TRUE(StepUntil([christmas] { return !christmas->Children().empty(); }));

    const Config::ConfigData& feed = CPNSData::Instance().config.config;
    EXPECT_EQ(LinksOf(feed.detailList), FirstLinks(CPDetail::MostApps, games));
    EXPECT_EQ(LinksOf(feed.startPageList), FirstLinks(CPStartPage::MostApps, games));
    EXPECT_EQ(LinksOf(LoadingCpManager::Instance().list), FirstLinks(LoadingCP::Places, games));
    EXPECT_THAT(Shown("recdetail/content/shelf/list/content")->Children(), SizeIs(CPDetail::MostApps));
    Node* row = OnTitle("promotion/tray/row/content");
    EXPECT_THAT(row->Children(), SizeIs(CPStartPage::MostApps));
    EXPECT_THAT(christmas->Children(), SizeIs(MoreAppsFeed::MostApps));

    ExpectLeftOutOnce(R"(feed's "list")", CPDetail::MostApps);
    ExpectLeftOutOnce(R"(feed's "reclist")", CPStartPage::MostApps);
    ExpectLeftOutOnce(R"(loading feed's "games")", LoadingCP::Places);

    // The last item of the row keeps its place's name in the analytics.
    Press("recdetail/content/btnClose");
    row->GetInParents<ScrollRect>()->SetNormalizedPosition({1, 1});
    TapAndSettle(row->Children().back());
    EXPECT_THAT(links, ElementsAre(FirstLinks(CPStartPage::MostApps, games).back()));
    EXPECT_THAT(events, ElementsAre(fmt::format("外推荐{}位置的点击次数", CPStartPage::MostApps)));
}

INSTANTIATE_TEST_SUITE_P(Lists, LongFeeds, testing::Values(Listed, 8),
                         [](const auto& games) { return fmt::format("Of{}Games", games.param); });

using LongList = PromotionTest;

TEST_F(LongList, ThatNamesAGameThatItLacksPastWhatThePagesTakeIsVoid)
{
    Config& config = CPNSData::Instance().config;
    config.Parse(fmt::format(R"({{"games": [{}], "reclist": [0], "list": [{}, {}]}})", Games(Listed, Listed),
                             Indexes(Listed, Listed), Listed));
    EXPECT_FALSE(config.IsReady());
}

}
}
