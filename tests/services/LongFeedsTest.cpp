/*
 * Drives the promotion feeds with lists and answers far bigger than the pages need, and checks
 * what the game keeps of them and what reading them costs. A loopback server hands out JSON built
 * by the small text helpers, and the game is stepped until its pages or its config show the
 * result. Costs are measured as resident memory, the longest single step and elapsed time, and are
 * mostly judged against an ordinary feed read in the same run, so that the speed of the machine
 * matters less. A test that reads twice calls SetUp in between, since a config still ready from
 * the first reading would end the second wait at once.
 */
#include "engine/system/Web.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/ScrollRect.h"
#include "services/PromotionTest.h"
#include "services/promotion/CPDetail.h"
#include "services/promotion/CPStartPage.h"
#include "services/promotion/LoadingCP.h"
#include "services/promotion/MoreApp.h"
#include "support/Flood.h"
#include "support/ManyMembers.h"
#include "support/Patience.h"

#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

namespace confetti {

// GoogleTest finds this by argument-dependent lookup when it prints a test's parameter, so a
// failure shows the answer's short name instead of a dump of the object.
void Flood::PrintTo(const HugeAnswer& answer, std::ostream* out)
{
    *out << answer.name;
}

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Entries in each long list that is served, and so also the number from which the expected count
// of left-out entries is taken.
constexpr int Listed = 20'000;

/// Entry i is game i % games.
std::string Games(int count, int games)
{
    std::string list;
    // The comma goes before each entry but the first, so the text fits between the brackets of a
    // JSON array. A count of 0 gives an empty array there.
    for (int i = 0; i < count; ++i)
        list += fmt::format(R"({}{{"icon": "{}", "link": "https://store/{}"}})", i ? "," : "", i % games, i % games);
    return list;
}

// Positions in a feed's "games" array, taken in turn: Indexes(5, 3) is "0,1,2,0,1". For the
// indexes to be valid, that array must hold at least `games` entries.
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

/// Megabytes of a line of the process's status, like "VmRSS:".
double StatusMb(std::string_view name)
{
    // Linux gives these lines in kB, as in "VmRSS:   20480 kB". The number parser skips the blanks
    // and stops at the unit, and 20480 / 1024 is 20 MB.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(name))
            return std::stod(line.substr(name.size())) / 1024;
    return 0;
}

// The parameter is how many different games the lists are made of.
class LongFeeds : public PromotionTest, public testing::WithParamInterface<int> {
protected:
    /// Every feed lists 20,000 games, which are that many different ones taken in turn.
    void ServeFeeds(int games)
    {
        Settings& settings = EditSettings();
        settings.crossPromotionHost = settings.loadingPromotionHost = settings.moreAppsHost = server.Host();
        const std::string base = fmt::format(R"("baseUrl": "{}/icons/")", server.Host());
        const std::string app = R"({"icon": "0", "link": "https://store/tile"})";
        // Here "games" holds each game once, and "reclist" and "list" point into it 20,000 times.
        // The two feeds below have no indexes and repeat the whole entries instead. In the format
        // strings a doubled brace is a literal one, so three in a row are a brace and a
        // placeholder.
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
        // Warnings about other lists are passed over, so one call judges one list.
        std::vector<std::string> told;
        for (const std::string& warning : warnings)
            if (warning.find(list) != std::string::npos)
                told.push_back(warning);
        // Has to stop the helper here on a mismatch, as told[0] below needs an element.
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
    // Set before the wait below, which looks for children under the Christmas list.
    strips->Get<MoreApp>()->IfChristmas = true;
    Node* christmas = strips->Need("ChristmasSV/Viewport/Content");
    ASSERT_TRUE(StepUntil([christmas] { return !christmas->Children().empty(); }));

    const Config::ConfigData& feed = CPNSData::Instance().config.config;
    // The detail page's games come from the feed's "list" and the start page's from its "reclist",
    // each cut to its own limit. Comparing links in order also shows that repeated games are kept.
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
    // Brings the end of the row into view, so that its last item can be tapped.
    row->GetInParents<ScrollRect>()->SetNormalizedPosition({1, 1});
    TapWayOut(row->Children().back());
    EXPECT_THAT(links, ElementsAre(FirstLinks(CPStartPage::MostApps, games).back()));
    EXPECT_THAT(events, ElementsAre(fmt::format("外推荐{}位置的点击次数", CPStartPage::MostApps)));
}

// With 20,000 games no entry repeats; with 8 each game comes back 2,500 times. The tests are named
// Of20000Games and Of8Games.
INSTANTIATE_TEST_SUITE_P(Lists, LongFeeds, testing::Values(Listed, 8),
                         [](const auto& games) { return fmt::format("Of{}Games", games.param); });

using LongList = PromotionTest;

// The games have indexes 0 to 19,999, and "list" ends with 20,000, one too many. It stands far
// behind the entries that a page takes, so the feed is refused only if the whole list is checked
// and not just its used beginning.
TEST_F(LongList, ThatNamesAGameThatItLacksPastWhatThePagesTakeIsVoid)
{
    ReadConfig(fmt::format(R"({{"games": [{}], "reclist": [0], "list": [{}, {}]}})", Games(Listed, Listed),
                           Indexes(Listed, Listed), Listed));
    EXPECT_FALSE(CPNSData::Instance().config.IsReady());
}

using Flood::HugeAnswer;

/// What reading an answer of the cross-promotion feed costs the game, from the title on.
struct Reading {
    double peakMb = 0, longestStepMs = 0;
    /// From its release until it is taken or refused.
    double seconds = 0;
};

class ServedAnswers : public PromotionTest {
protected:
    /// Serves the answer once the game is on its title, and steps until it is taken or refused.
    Reading Read(const std::string& body)
    {
        EditSettings().crossPromotionHost = server.Host();
        server.Serve("/cpv2/config", {body});
        // Holds the answer back while the game gets to its title, so that start-up counts neither
        // in the memory baseline nor in the step times.
        server.Stall("/cpv2/");
        RunToTitle();
        Step(3);
        // The baseline for the peak. Writing 5 to clear_refs then lowers VmHWM to what is resident
        // at that moment, so the later difference is the growth during the reading alone.
        const double before = StatusMb("VmRSS:");
        // The most resident from here on.
        std::ofstream("/proc/self/clear_refs") << 5;
        server.Release();
        const auto released = std::chrono::steady_clock::now();
        Reading reading;
        // A refusal shows only as a warning, which may name the address or the feed, so both
        // wordings count as an answer.
        const auto answered = [this] {
            return CPNSData::Instance().config.IsReady() || std::ranges::any_of(warnings, [](const std::string& line) {
                       return line.find("cpv2/config") != std::string::npos ||
                              line.find("cross-promotion feed") != std::string::npos;
                   });
        };
        // An answer that never comes ends the loop here and fails the expectation after it,
        // instead of hanging the test.
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (!answered() && std::chrono::steady_clock::now() < deadline) {
            const auto start = std::chrono::steady_clock::now();
            Step();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            reading.longestStepMs = std::max(reading.longestStepMs, took.count());
            // Outside the timed stretch, so it adds to `seconds` but not to the longest step. It
            // leaves the other threads time to work.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(answered());
        reading.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - released).count();
        reading.peakMb = StatusMb("VmHWM:") - before;
        return reading;
    }
};

class HugeAnswers : public ServedAnswers, public testing::WithParamInterface<HugeAnswer> {};

/// Room for a loaded machine: a step that walks a list of millions takes several times this.
constexpr double StepRoomMs = 100;
/// Room for what else the title does while the answer is read.
constexpr double MemoryRoomMb = 64;

TEST_P(HugeAnswers, CostTheGamesThreadNothingAndHoldNoMoreThanAFeedsSizeAllows)
{
    // The yardstick: a feed with just as many entries as the pages take, read in the same way.
    const Reading ordinary = Read(fmt::format(R"({{"games": [{}], "reclist": [{}], "list": [{}]}})", Games(8, 8),
                                              Indexes(CPStartPage::MostApps, 8), Indexes(CPDetail::MostApps, 8)));
    ASSERT_TRUE(CPNSData::Instance().config.IsReady());
    SetUp();
    // Built before Read() takes its baseline, so that this copy of the body is not counted as
    // memory the game needed.
    const std::string body = GetParam().body();
    const Reading huge = Read(body);
    std::printf("%s, %.1f MB: %.1f MB more at most and a longest step of %.1f ms, against %.1f MB and %.1f ms\n",
                GetParam().name, static_cast<double>(body.size()) / (1 << 20), huge.peakMb, huge.longestStepMs,
                ordinary.peakMb, ordinary.longestStepMs);

    if (!Sanitized) {
        EXPECT_LT(huge.longestStepMs, ordinary.longestStepMs + StepRoomMs);
    }
    const Config& config = CPNSData::Instance().config;
    // An answer that is taken must still fill the start page to its limit. The memory bound
    // applies just to those that are refused.
    if (GetParam().taken) {
        EXPECT_THAT(config.config.startPageList, SizeIs(CPStartPage::MostApps));
    } else {
        EXPECT_FALSE(config.IsReady());
        // What is resident under a sanitizer holds its shadow of every byte touched, as ThreadSanitizer's does.
        if (!Sanitized) {
            EXPECT_LT(huge.peakMb, ordinary.peakMb + MemoryRoomMb);
        }
    }
}

/// An ordinary feed of a few games, with `rest` after its members.
std::string FeedWith(const std::string& rest)
{
    // `rest` follows a comma, so it must be at least one whole member and must not end in a comma
    // itself.
    return fmt::format(R"({{"games": [{}], "reclist": [{}], "list": [{}], {}}})", Games(8, 8),
                       Indexes(CPStartPage::MostApps, 8), Indexes(CPDetail::MostApps, 8), rest);
}

// The counterpart to ManyMembers::Members: similar bulk, but as an array of objects with nothing
// in them.
std::string FeedWithEmptyObjects(std::size_t bytes)
{
    return FeedWith(fmt::format(R"("later": [{}])", ManyMembers::EmptyObjects(bytes)));
}

// Both bodies are built for 1,048,576 bytes, so the ratio of their times shows what the members
// cost beyond their bytes.
TEST_F(ServedAnswers, OfManyMembersAreReadAsFastAsTheirBytes)
{
    const Reading ordinary = Read(FeedWithEmptyObjects(1 << 20));
    ASSERT_TRUE(CPNSData::Instance().config.IsReady());
    SetUp();
    const Reading many = Read(FeedWith(ManyMembers::Members(1 << 20)));
    EXPECT_TRUE(CPNSData::Instance().config.IsReady());
    std::printf("a megabyte of members read in %.3f s, against %.3f s\n", many.seconds, ordinary.seconds);
    EXPECT_LT(many.seconds, ordinary.seconds * ManyMembers::MostSlower);
}

TEST_F(ServedAnswers, AQuitWhileOneOfManyMembersIsReadWaitsNoLongerThanAParseOfItsBytes)
{
    // As long as an answer may be, with room for the feed's own members.
    constexpr std::size_t Bytes = Feeds::LargestAnswer - (16 << 10);
    // Times the engine's destruction while the feed is still being read. The caller must call
    // SetUp before using it a second time.
    const auto secondsToQuitWhileReading = [this](const std::string& body) {
        EditSettings().crossPromotionHost = server.Host();
        server.Serve("/cpv2/config", {body});
        RunToTitle();
        // The step that finishes the request gives its answer to the feeds' thread.
        EXPECT_TRUE(StepUntil([this] { return !server.Requests().empty() && !Web::AnyUnderWay(); }));
        Step();
        // Were the feed ready by now, the quit would have no reading to wait for and the time
        // would say nothing.
        EXPECT_FALSE(CPNSData::Instance().config.IsReady());
        // Copied first, because the engine they come from is destroyed in the next statement.
        const EngineOptions options = engine.Options();
        const double seconds = ManyMembers::SecondsOf([this] { std::destroy_at(&engine); });
        // Puts a new engine in the same storage, since the fixture goes on using it and destroys
        // it again at its end.
        std::construct_at(&engine, options);
        return seconds;
    };
    const std::string emptyObjects = FeedWithEmptyObjects(Bytes);
    // One parse on the test's own thread gives the unit for the bound below. If it took 0.1 s and
    // MostSlower were 3, the quit could take 0.3 s longer than the ordinary one.
    const double parse = ManyMembers::SecondsOf([&] { EXPECT_TRUE(Data::Parse(emptyObjects)); });
    const double ordinary = secondsToQuitWhileReading(emptyObjects);
    SetUp();
    const double many = secondsToQuitWhileReading(FeedWith(ManyMembers::Members(Bytes)));
    std::printf("a quit while %zu bytes of members are read: %.3f s, against %.3f s, and %.3f s to parse as many of "
                "empty objects\n",
                Bytes, many, ordinary, parse);
    EXPECT_LT(many, ordinary + parse * ManyMembers::MostSlower);
}

// The names become parts of test names, so they must be unique and made of letters, digits and
// underscores. The two iterators come from separate calls, which must refer to one and the same
// container.
INSTANTIATE_TEST_SUITE_P(Answers, HugeAnswers,
                         testing::ValuesIn(Flood::HugeAnswers().begin(), Flood::HugeAnswers().end()),
                         [](const auto& answer) { return std::string(answer.param.name); });

}
}
