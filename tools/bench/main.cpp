// bench [CASE...]: measures the named cases, or all of them, with no display.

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

/// Milliseconds a step.
struct Timing {
    double median, p99;
};

Timing Measure(const std::function<void()>& step)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (int i = -WarmUpSteps; i < MeasuredSteps; ++i) {
        const auto start = Clock::now();
        step();
        if (i >= 0)
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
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

void Run(const Case& measured, Window& window)
{
    const Timing outside = OutsideGl(measured);

    Engine engine({.resourceFolder = BENCH_RESOURCES});
    window.Attach();
    measured.build();
    int drawCalls = 0;
    const Timing whole = Measure([&] {
        engine.Step(true);
        window.Finish();
        drawCalls = std::max(drawCalls, window.DrawCalls());
    });
    fmt::print("{:<10}{:>8.2f}{:>8.2f}{:>10.2f}{:>8.2f}{:>8}  {}\n", measured.name, outside.median, outside.p99,
               whole.median, whole.p99, drawCalls, measured.description);
}

int Main(std::span<char*> names)
{
    std::vector<Case> all;
    for (const auto cases : {SpriteCases()})
        all.insert(all.end(), cases.begin(), cases.end());

    std::vector<Case> chosen = names.empty() ? all : std::vector<Case>{};
    for (const std::string_view name : names) {
        const auto found = std::find_if(all.begin(), all.end(), [name](const Case& one) { return one.name == name; });
        if (found == all.end())
            throw StartupError(fmt::format("there is no case \"{}\"", name));
        chosen.push_back(*found);
    }

    Window window({.offscreen = true});
    fmt::print("{:<10}{:>16}{:>18}{:>8}\n", "ms a step", "outside GL", "with GL", "draw");
    fmt::print("{:<10}{:>8}{:>8}{:>10}{:>8}{:>8}\n", "", "median", "p99", "median", "p99", "calls");
    for (const Case& measured : chosen)
        Run(measured, window);
    return 0;
}

}
}

int main(int argc, char** argv)
{
    try {
        return confetti::bench::Main({argv + 1, argv + argc});
    } catch (const confetti::StartupError& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
