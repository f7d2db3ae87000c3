#include "bench/Apart.h"
#include "bench/Case.h"
#include "bench/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "playtest/Commands.h"
#include "playtest/Report.h"
#include "playtest/Stage.h"
#include "services/promotion/Feeds.h"
#include "support/Flood.h"
#include <FaultyDisk.h>

#include <fmt/core.h>

namespace confetti::bench {
namespace {

using namespace std::chrono_literals;

constexpr int OrdinaryIcons = 24, FloodIcons = 300;
/// A worn memory card, or a busy hard disk.
constexpr auto SlowSync = 30ms;
/// What a feed of many icons may hold beyond an ordinary one's.
constexpr double FloodResidentLimitMb = 60;
/// Long enough on the title for the icons that the pages show to have come.
constexpr float ArrivalSeconds = 5;
constexpr int Lawn = 12;

struct FloodFigures {
    double residentMb = 0;
    playtest::StepTiming entering;
    /// Of the files synced to the disk, those of the icon cache.
    int iconSyncs = 0, syncs = 0;
};

void Do(playtest::Stage& stage, const std::string& line)
{
    playtest::Perform(stage, playtest::Words(line));
}

/// The game in that data folder, up to its title, drawing every step as it does, with feeds from that host (none
/// when it is empty).
std::unique_ptr<playtest::Stage> StartGame(const TemporaryFolder& data, const std::string& host)
{
    const std::string settings = data.Path() + "/settings.json";
    Files::Write(settings, fmt::format(R"({{"crossPromotionHost": "{0}", "loadingPromotionHost": "{0}"}})", host));
    return StartOnTitle(data.Path(), settings);
}

/// On a slow disk, plays from the logo to the title with a feed of that many icons of the largest size that the
/// pages draw, or with no feed, and weighs what the game holds once they have come. Then it goes from the title into
/// the lawn through the real buttons. It is the game's second start, as the first tells a story on the way.
FloodFigures Play(int icons)
{
    FaultyDisk::SetSyncDelay(SlowSync);
    TemporaryFolder data;
    Do(*StartGame(data, ""), fmt::format("enter {}", Lawn));

    LoopbackServer server;
    if (icons > 0)
        Flood::Serve(server, "icons", icons, Flood::Png(Feeds::LargestPictureSide));
    const std::unique_ptr<playtest::Stage> stage = StartGame(data, icons > 0 ? server.Host() : "");
    FloodFigures figures;
    if (icons > 0) {
        Do(*stage, "until touchable recdetail/content/btnClose");
        stage->Wait(ArrivalSeconds);
        figures.residentMb = playtest::ResidentMb();
        Do(*stage, "tap recdetail/content/btnClose");
    }
    Do(*stage, "until touchable UIInit/btns/btn_start");
    stage->TakeTimings();
    Do(*stage, fmt::format("enter {}", Lawn));
    stage->Wait(1);
    figures.entering = stage->TakeTimings().longestWhole;
    for (const std::string& path : FaultyDisk::TakeSynced()) {
        ++figures.syncs;
        figures.iconSyncs += path.find("/promos/") != std::string::npos;
    }
    return figures;
}

}

void MeasurePromotionFlood()
{
    const auto apart = [](int icons) { return Apart<FloodFigures>([icons] { return Play(icons); }).value(); };
    const FloodFigures none = apart(0), ordinary = apart(OrdinaryIcons), flood = apart(FloodIcons);
    fmt::print("\nThe promotion pages with a feed of icons of {} px, each run apart:\n", Feeds::LargestPictureSide);
    fmt::print("  {:<54}{:>9.2f} MB\n", fmt::format("resident on the title, {} icons", OrdinaryIcons),
               ordinary.residentMb);
    PrintFigure(fmt::format("the same, {} icons ({}'s + {:.0f})", FloodIcons, OrdinaryIcons, FloodResidentLimitMb),
                flood.residentMb, ordinary.residentMb + FloodResidentLimitMb, "MB");
    // Beside each step, how long its logic took and what the game's thread itself spent on it, which tells waiting
    // from work, and in which phase most of it went; the rest of the step is drawing.
    const auto why = [](const playtest::StepTiming& step) {
        fmt::print("  {:<54}{:>9.2f} ms of it, its own cpu {:.2f} ms, mostly in {}\n", "  its logic", step.logicMs,
                   step.logicCpuMs, PhaseName(step.slowestPhase));
    };
    fmt::print("  {:<54}{:>9.2f} ms\n",
               fmt::format("longest step into the lawn, {} ms an fsync, no feed", SlowSync.count()), none.entering.ms);
    why(none.entering);
    PrintFigure(fmt::format("the same, {} icons", FloodIcons), flood.entering.ms, EnteringLimitMs, "ms");
    why(flood.entering);
    fmt::print("  {:<54}{:>9} of {}\n", "files of the icon cache synced in that run", flood.iconSyncs, flood.syncs);
}

}
