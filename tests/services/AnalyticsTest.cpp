#include "StandInTest.h"
#include "config/DataManager.h"
#include "engine/core/Data.h"
#include "engine/core/Files.h"
#include "engine/ui/Graphic.h"
#include "framework/events/GameEvents.h"
#include "services/AnalyticsModule.h"
#include "services/adverts/InsideRewardAd.h"
#include "support/Fifo.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace confetti {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AnalyticsTest : public StandInTest {
protected:
    void Start()
    {
        RunToTitle();
        Step(3);
    }

    std::vector<std::string> Lines() const
    {
        // A file that does not exist reads as no lines, so a test that expected some fails on the
        // comparison.
        std::istringstream file(ReadSave("events.jsonl").value_or(""));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    // Fits only events without parameters; lines that carry some are spelled out in the tests.
    static std::string Event(const std::string& name) { return R"({"name":")" + name + R"(","parameters":{}})"; }
};

TEST_F(AnalyticsTest, EarlyEventsAreKeptInOrderAndAStayIsTimedFromTheLastEntry)
{
    AnalyticsModule::EnterScene("lawn");
    AnalyticsModule::SetUserProperty("age", "4");
    Start();
    // The scene last entered is the lawn, so leaving another one writes nothing. The second exit
    // from the lawn below is dropped likewise, as the first has already closed the stay.
    AnalyticsModule::ExitScene("hotel");
    AnalyticsModule::EnterScene("lawn");
    // 150 steps make the 2.5 s expected below, at 60 steps a second. The time before this second
    // entry is not counted in.
    Step(150);
    AnalyticsModule::ExitScene("lawn");
    AnalyticsModule::ExitScene("lawn");
    EXPECT_THAT(Lines(),
                ElementsAre(Event("lawn进入"), R"({"name":"user_property","parameters":{"age":"4"}})",
                            Event("lawn进入"), R"({"name":"lawn","parameters":{"time":2.5}})", Event("lawn退出")));
}

TEST_F(AnalyticsTest, NoMoreEarlyEventsAreKeptThanTheBound)
{
    // The loop runs to the bound itself, which logs one event too many. The one dropped is the
    // newest: the lines start at 0 and end at MostEarly - 1.
    for (std::size_t i = 0; i <= AnalyticsModule::MostEarly; ++i)
        AnalyticsModule::LogEvent(std::to_string(i));
    Start();
    const std::vector<std::string> lines = Lines();
    ASSERT_THAT(lines, SizeIs(AnalyticsModule::MostEarly));
    EXPECT_EQ(lines.front(), Event("0"));
    EXPECT_EQ(lines.back(), Event(std::to_string(AnalyticsModule::MostEarly - 1)));
}

TEST_F(AnalyticsTest, OnlyTheCurrentScenesAreasAndRealDollsCount)
{
    Start();
    DataManager::Instance().p_tamuRole.Set(901, {.id = 901, .name = "Ada", .isRealRole = 1});
    // isRealRole is left at zero here, so the click on this doll must leave no line.
    DataManager::Instance().p_tamuRole.Set(902, {.id = 902, .name = "Dummy"});
    AnalyticsModule::RoleClickTimes(901);
    AnalyticsModule::RoleClickTimes(902);
    // The second load makes 15 the current scene, so the touch in scene 12 is ignored although
    // that scene was loaded too. Of the four touches in scene 15 two give a line.
    Dispatch(EGameEvent::ON_SCENE_LOAD_FINISH, 12);
    Dispatch(EGameEvent::ON_SCENE_LOAD_FINISH, 15);
    for (const auto& touch : {DKValue<int, int>{12, 0}, {15, 1}, {15, 3}, {15, 4}, {15, -1}})
        Dispatch(ZQGameEvent::TAMUSCENE_AREA_CLICK, touch);
    EXPECT_THAT(Lines(), ElementsAre(Event("Ada的点击次数"), Event("化妆室换装区的点击次数"),
                                     Event("化妆室礼物盒区域的点击次数")));
}

TEST_F(AnalyticsTest, APieceIsCountedAsItIsFoundAndAsItIsUsedButAnUnknownOneIsNot)
{
    Start();
    Dispatch(ZQGameEvent::PUZZLE_ITEM_COLLECTED, 11);
    Dispatch(ZQGameEvent::PUZZLE_ITEM_USED, 11);
    Dispatch(ZQGameEvent::PUZZLE_ITEM_COLLECTED, 99);
    // The unknown id is reported as an error and writes nothing, so three events leave two lines.
    EXPECT_THAT(TakeErrors(), ElementsAre("can't find the id 99 in puzzleProp"));
    EXPECT_THAT(Lines(), ElementsAre(Event("找到drum"), Event("放置drum")));
}

TEST_F(AnalyticsTest, TheInHouseAdvertCountsItsShowingsTheGameWhoseStoreIsOpenedAndItsClose)
{
    EditSettings().firstGameLink = "market://first";
    EditSettings().secondGameLink = "market://second";
    Start();
    InsideRewardAd::Instance().ShowAds([] {});
    // Past the advert's countdown of 13 s, so the final page is up.
    Wait(14);
    const std::string finished = "InsideRewardAd/finished_panel";
    const bool first = Shown(finished)->Need<Text>("gameName")->text == Settings::Get().firstGameTitle;
    Press(finished + "/downloadBtn");
    PassGate();
    Press(finished + "/closeBtn");
    // The page shows one title of the game and the log uses its Chinese one, so the game is
    // recognised by the first and expected by the second.
    const std::string title = first ? Settings::Get().firstGameChineseTitle : Settings::Get().secondGameChineseTitle;
    EXPECT_THAT(Lines(),
                ElementsAre(Event("播内置广告的次数"), Event("点击广告-" + title), Event("内置广告-关闭广告")));
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenIsOneWarning)
{
    Reboot();
    // A file where its folder would be made.
    ASSERT_TRUE(Files::Write(dataFolder.path + "/blocked", ""));
    ProvideStandIns(dataFolder.path + "/blocked/events.jsonl", false, [] { return false; });
    Start();
    // Taking the warnings empties the list, so the check after the next event proves that it adds
    // no second one.
    EXPECT_THAT(std::exchange(warnings, {}), testing::Contains("analytics are not available: status 1"));
    AnalyticsModule::LogEnterGameTimes();
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(AnalyticsTest, TheStandInKeepsOnlyTheNewestLinesInAFolderOfItsOwnAndWaitsOnNoPipe)
{
    const std::string file = dataFolder.path + "/not/yet/events.jsonl";
    StandInAnalytics analytics(file);
    // Well past the file and the one older file that are kept.
    const std::string padding(1000, 'x');
    // Each line is longer than its padding, so this many lines come to more than three full files.
    const int events = 3 * StandInAnalytics::LargestFile / padding.size();
    for (int event = 0; event < events; ++event)
        analytics.LogEvent("tap", {{"n", event}, {"padding", padding}});
    EXPECT_THAT(warnings, IsEmpty());

    const auto numbers = [](const std::string& path) {
        std::ifstream lines(path);
        std::vector<int> found;
        // A line without a number gives -1, which no event carries.
        for (std::string line; std::getline(lines, line);)
            found.push_back(Data::Parse(line)["parameters"]["n"].Int(-1));
        return found;
    };
    const std::vector<int> newer = numbers(file), older = numbers(file + ".1");
    ASSERT_FALSE(newer.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(newer.back(), events - 1);
    // The older file stops right before the newer one begins: nothing is lost or written twice at
    // the change of files.
    EXPECT_EQ(older.back() + 1, newer.front());
    for (const std::string& kept : {file, file + ".1"})
        EXPECT_LE(std::filesystem::file_size(kept), StandInAnalytics::LargestFile) << kept;
    // The older file was begun when its own older one was full.
    EXPECT_GT(std::filesystem::file_size(file + ".1") + 2 * padding.size(), StandInAnalytics::LargestFile);

    // A folder at the older file's name: it is named once, and the newest lines are still kept within the bound.
    const std::string blocked = dataFolder.path + "/blocked/events.jsonl";
    // A folder under that name cannot be replaced by a file, so the usual change of files fails
    // each time it is tried, yet only one warning may come.
    ASSERT_TRUE(std::filesystem::create_directories(blocked + ".1"));
    StandInAnalytics blockedAnalytics(blocked);
    for (int event = 0; event < events; ++event)
        blockedAnalytics.LogEvent("tap", {{"n", event}, {"padding", padding}});
    EXPECT_THAT(std::exchange(warnings, {}),
                ElementsAre(testing::StartsWith(
                    fmt::format("cannot replace {0}.1, the older file of {0}: Is a directory", blocked))));
    const std::vector<int> newest = numbers(blocked);
    ASSERT_FALSE(newest.empty());
    EXPECT_EQ(newest.back(), events - 1);
    // Holds only if no number is missing in between: 7, 8, 9 gives 9 - 7 + 1 = 3 lines.
    EXPECT_EQ(newest.back() - newest.front() + 1, static_cast<int>(newest.size()));
    EXPECT_LE(std::filesystem::file_size(blocked), StandInAnalytics::LargestFile);

    const std::string pipe = dataFolder.path + "/pipe.jsonl";
    const Fifo fifo(pipe);
    StandInAnalytics(pipe).LogEvent("tap", {});
    EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("cannot write to " + pipe)));
    EXPECT_FALSE(fifo.LetGo());
}

}
}
