#include "bench/Apart.h"
#include "bench/Case.h"
#include "bench/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/core/World.h"
#include "platform/ImageFiles.h"
#include "playtest/Commands.h"
#include "playtest/FolderServer.h"
#include "playtest/Report.h"
#include "services/promotion/CPNSData.h"
#include "services/promotion/LoadingCpManager.h"
#include "support/Flood.h"

#include <fmt/core.h>

namespace confetti::bench {
namespace {

/// The feeds' lists: as long as the test feeds', and as a maker's whole catalogue might be.
constexpr int ShortFeed = 8, FeedLengths[] = {ShortFeed, 5'000, 20'000};
constexpr int LongestFeed = FeedLengths[std::size(FeedLengths) - 1];
/// The feeds' icons, which the games take in turn.
constexpr int Icons = 8, IconSide = 215;
/// The pages are measured once they have had this long to fill and bring in their icons.
constexpr float SettlingSeconds = 8, MeasuredSeconds = 5;
/// What the longest feed may cost beside the short one.
constexpr double StepShare = 1.25, DrawingShare = 1.25, MemorySlackMb = 60;

struct FeedFigures {
    /// The longest step from the title's first to the end of the settling, while the feeds were read and shown; and
    /// the longest from the first step on, since a short answer may be read before the title.
    double longestFillingMs = 0, longestMs = 0;
    double stepP50 = 0, stepP99 = 0, drawingP50 = 0, peakMb = 0;
    std::size_t activeNodes = 0;
};

std::string Games(int count)
{
    std::string games;
    for (int i = 0; i < count; ++i)
        games += fmt::format(R"({}{{"icon": "{}.png", "link": "market://details?id=org.example.app{}"}})",
                             i ? ", " : "", i % Icons, i);
    return games;
}

std::string Indexes(int count)
{
    std::string indexes;
    for (int i = 0; i < count; ++i)
        indexes += fmt::format("{}{}", i ? ", " : "", i);
    return indexes;
}

/// The three feeds that the title and the loading screen show, each listing that many games, and their icons.
void WriteFeeds(const std::string& folder, int games)
{
    const auto decoder = MakeImageDecoder();
    for (int i = 0; i < Icons; ++i) {
        const std::uint32_t colour = 0xff000000u | (0x2040a0u * static_cast<std::uint32_t>(i + 1) & 0xffffffu);
        std::vector<std::uint8_t> pixels(std::size_t{4} * IconSide * IconSide);
        for (std::size_t at = 0; at < pixels.size(); ++at)
            pixels[at] = static_cast<std::uint8_t>(colour >> (8 * (at % 4)));
        Files::Write(fmt::format("{}/icons/{}.png", folder, i), decoder->EncodePng({IconSide, IconSide, pixels}));
    }
    const std::string base = R"("baseUrl": "$host/icons/")", app = R"({"icon": "0.png", "link": "market://x"})";
    Files::Write(folder + "/cpv2/config",
                 fmt::format(R"({{{}, "rec": {}, "newGame": {}, "feature": {}, "games": [{}], "reclist": [{}], )"
                             R"("list": [{}]}})",
                             base, app, app, app, Games(games), Indexes(games), Indexes(games)));
    Files::Write(folder + "/loadingcp/config", fmt::format(R"({{{}, "games": [{}]}})", base, Games(games)));
    Files::Write(folder + "/appinfo/getVrellInfo/index.json",
                 fmt::format(R"({{{}, "more": "0.png", "apps": [{}]}})", base, Games(games)));
}

std::size_t ActiveNodes(const Node* node)
{
    std::size_t count = 1;
    for (const Node* child : node->Children())
        if (child->ActiveSelf())
            count += ActiveNodes(child);
    return count;
}

/// Starts the game with the feeds of that length, or with that answer in place of the cross-promotion feed, lets the
/// title's pages fill, and measures it drawing them.
FeedFigures MeasureTitle(int games, const Flood::HugeAnswer* answer = nullptr)
{
    TemporaryFolder served, data;
    WriteFeeds(served.Path(), games);
    if (answer)
        Files::Write(served.Path() + "/cpv2/config", answer->body());
    const playtest::FolderServer server(served.Path(), BENCH_RESOURCES);
    const std::string settings = data.Path() + "/settings.json";
    Files::Write(settings, server.Fill(R"({"applicationId": "org.example.confetti", "crossPromotionHost": "$host", )"
                                       R"("loadingPromotionHost": "$host", "moreAppsHost": "$host"})"));

    const std::unique_ptr<playtest::Stage> started = StartOnTitle(data.Path(), settings);
    playtest::Stage& stage = *started;
    const double longestStartingMs = stage.TakeTimings().stepMs.Longest();
    // Such an answer may well be refused.
    if (!stage.WaitFor([answer] {
            return (answer || CPNSData::Instance().config.IsReady()) && LoadingCpManager::Instance().Ready();
        }))
        throw std::runtime_error("the feeds did not come");
    stage.Wait(SettlingSeconds);
    const double longestFillingMs = stage.TakeTimings().stepMs.Longest();
    stage.Wait(MeasuredSeconds);
    const playtest::Timings timings = stage.TakeTimings();

    FeedFigures figures{longestFillingMs,
                        std::max(longestStartingMs, longestFillingMs),
                        timings.stepMs.Percentile(50),
                        timings.stepMs.Percentile(99),
                        timings.drawMs.Percentile(50),
                        playtest::TakePeakResidentMb()};
    for (const Node* root : World::Get().Roots())
        if (root->ActiveSelf())
            figures.activeNodes += ActiveNodes(root);
    return figures;
}

}

void MeasureFeeds()
{
    fmt::print("\nThe title with its pages filled from feeds that each list that many games, settled {:.0f} s and "
               "then drawn for {:.0f} s:\n",
               SettlingSeconds, MeasuredSeconds);
    fmt::print("  {:<12}{:>18}{:>12}{:>12}{:>14}{:>14}{:>14}\n", "games", "longest, filling", "step p50", "step p99",
               "drawing p50", "peak memory", "active nodes");
    FeedFigures shortest, longest;
    for (const int games : FeedLengths) {
        const std::optional<FeedFigures> figures = Apart<FeedFigures>([games] { return MeasureTitle(games); });
        if (!figures) {
            fmt::print("  {:<12}could not be measured\n", games);
            continue;
        }
        fmt::print("  {:<12}{:>15.2f} ms{:>9.2f} ms{:>9.2f} ms{:>11.2f} ms{:>11.1f} MB{:>14}\n", games,
                   figures->longestFillingMs, figures->stepP50, figures->stepP99, figures->drawingP50, figures->peakMb,
                   figures->activeNodes);
        if (games == ShortFeed)
            shortest = *figures;
        if (games == LongestFeed)
            longest = *figures;
    }
    fmt::print("\nFeeds of {} games beside feeds of {}:\n", LongestFeed, ShortFeed);
    PrintFigure(fmt::format("a step, p99 ({} times the short feeds')", StepShare), longest.stepP99,
                StepShare * shortest.stepP99, "ms");
    PrintFigure(fmt::format("drawing, p50 ({} times the short feeds')", DrawingShare), longest.drawingP50,
                DrawingShare * shortest.drawingP50, "ms");
    PrintFigure(fmt::format("peak memory (the short feeds' + {:.0f})", MemorySlackMb), longest.peakMb,
                shortest.peakMb + MemorySlackMb, "MB");

    fmt::print(
        "\nThe same with these answers in place of the cross-promotion feed of {} games, whose longest step from "
        "the first on took {:.2f} ms:\n",
        ShortFeed, shortest.longestMs);
    for (const Flood::HugeAnswer& answer : Flood::HugeAnswers()) {
        const std::optional<FeedFigures> figures =
            Apart<FeedFigures>([&answer] { return MeasureTitle(ShortFeed, &answer); });
        if (!figures) {
            fmt::print("  {}: could not be measured\n", answer.name);
            continue;
        }
        PrintFigure(fmt::format("{}: longest step (the short feeds' + {:.0f})", answer.name, EnteringLimitMs),
                    figures->longestMs, shortest.longestMs + EnteringLimitMs, "ms");
        PrintFigure(fmt::format("{}: peak memory (the short feeds' + {:.0f})", answer.name, MemorySlackMb),
                    figures->peakMb, shortest.peakMb + MemorySlackMb, "MB");
    }
}

}
