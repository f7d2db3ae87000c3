// bench [CASE...]: measures the named cases, or all of them, with no display: the sprite cases, "game" (played through
// the playtest's stage), "flood" (the promotion pages with many icons, the same way), "feeds" (the title with long
// promotion feeds), "launch" and "install". Each figure is printed beside its limit. --help lists the cases.

#include "bench/Apart.h"
#include "bench/Case.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/Window.h"

#include <algorithm>
#include <chrono>

namespace confetti::bench {
namespace {

constexpr int WarmUpSteps = 20;
constexpr int MeasuredSteps = 300;
/// What is measured by playing, starting and installing the game, after the sprites.
struct GamePart {
    std::string_view name;
    std::string_view description;
};
constexpr GamePart GameParts[] = {
    {"game",
     "every scene entered and played, its memory, three fingers against the floor's drawing, an hour of the monkey"},
    {"flood", "the promotion feeds with 24 and 300 icons of the largest size, on a disk that takes 30 ms an fsync"},
    {"feeds", "the title with feeds of 8, 5,000 and 20,000 games, and with hostile cross-promotion answers"},
    {"launch", "the game's first frame, against a bare window's"},
    {"install", "what cmake --install puts down, weighed"},
};

/// One line for each case, as they are measured when none is named.
void PrintCases(std::span<const Case> sprites)
{
    fmt::print("bench [CASE...]: measures the named cases, or all of them, and prints each figure beside its limit.\n");
    for (const Case& one : sprites)
        fmt::print("  {:<9}{}\n", one.name, one.description);
    for (const GamePart& one : GameParts)
        fmt::print("  {:<9}{}\n", one.name, one.description);
}

/// Times the work again and again, and not what is done in between.
Timing Measure(
    const std::function<void()>& work, const std::function<void()>& between = [] {})
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (int i = -WarmUpSteps; i < MeasuredSteps; ++i) {
        const auto start = Clock::now();
        work();
        if (i >= 0)
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        between();
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() * 99 / 100]};
}

/// Without a device a step still sorts, culls and batches; only the GL calls are left out.
Timing OutsideGl(const Case& measured)
{
    Engine engine({.resourceFolder = BENCH_RESOURCES});
    measured.build();
    return Measure([&] { engine.Step(true); });
}

/// Times the drawing alone, to its finish, as the playtest does; the steps in between are not timed.
Timing Run(const Case& measured, Window& window)
{
    const Timing outside = OutsideGl(measured);

    Engine engine({.resourceFolder = BENCH_RESOURCES});
    window.Attach();
    measured.build();
    int drawCalls = 0;
    const Timing drawing = Measure(
        [&] {
            window.Redraw();
            window.Finish();
        },
        [&] {
            drawCalls = std::max(drawCalls, window.DrawCalls());
            engine.Step();
        });
    fmt::print("{:<10}{:>8.2f}{:>8.2f}{:>10.2f}{:>8.2f}{:>8}  {}\n", measured.name, outside.median, outside.p99,
               drawing.median, drawing.p99, drawCalls, measured.description);
    return drawing;
}

/// The floor's drawing, if it was among them.
Timing RunSpriteCases(const std::vector<Case>& cases)
{
    Window window({.offscreen = true});
    fmt::print("{:<10}{:>16}{:>18}{:>8}\n", "ms", "a step outside GL", "drawing with GL", "draw");
    fmt::print("{:<10}{:>8}{:>8}{:>10}{:>8}{:>8}\n", "", "median", "p99", "median", "p99", "calls");
    Timing floor;
    for (const Case& measured : cases)
        if (const Timing drawing = Run(measured, window); measured.name == "floor")
            floor = drawing;
    return floor;
}

}

void PrintFigure(std::string_view what, double measured, double limit, std::string_view unit)
{
    fmt::print("  {:<54}{:>9.2f} {:<3} limit {:>7.2f}{}\n", what, measured, unit, limit,
               measured > limit ? "  OVER" : "");
}

namespace {

int Main(std::span<char*> arguments)
{
    const std::span<const Case> all = SpriteCases();
    std::vector<std::string_view> names(arguments.begin(), arguments.end());
    if (std::ranges::count(names, "--help") || std::ranges::count(names, "-h")) {
        PrintCases(all);
        return 0;
    }
    if (names.empty()) {
        std::ranges::transform(all, std::back_inserter(names), &Case::name);
        std::ranges::transform(GameParts, std::back_inserter(names), &GamePart::name);
    }
    const auto chosen = [&names](std::string_view name) { return std::ranges::count(names, name) > 0; };

    std::vector<Case> cases;
    for (const std::string_view name : names)
        if (const auto found = std::ranges::find(all, name, &Case::name); found != all.end())
            cases.push_back(*found);
        else if (!std::ranges::count(GameParts, name, &GamePart::name))
            throw StartupError(fmt::format("there is no case \"{}\"", name));
    // The game's drawing is held against the floor's, drawn in the same run.
    if (chosen("game") && !chosen("floor"))
        cases.push_back(*std::ranges::find(all, "floor", &Case::name));

    bool measuredAll = true;
    std::optional<Timing> floor;
    if (!cases.empty())
        measuredAll &= (floor = Apart<Timing>([&cases] { return RunSpriteCases(cases); })).has_value();
    if (chosen("game") && floor)
        measuredAll &= Apart<bool>([&floor] {
                           MeasureGame(*floor);
                           return true;
                       }).has_value();
    if (chosen("flood"))
        MeasurePromotionFlood();
    if (chosen("feeds"))
        MeasureFeeds();
    if (chosen("launch"))
        MeasureLaunch();
    if (chosen("install"))
        MeasureInstall();
    return measuredAll ? 0 : 1;
}

}
}

int main(int argc, char** argv)
{
    // A line at a time, as the figures come, even into a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return confetti::bench::Main({argv + 1, argv + argc});
    } catch (const confetti::StartupError& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
