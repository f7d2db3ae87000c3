/*
 * Measures the real game on one playtest stage: it enters seven scenes in turn, then goes back to
 * the one with the most units and sprites for a three-finger drag and a long random play. The
 * parts run in that order on the same stage, so each starts from what the earlier ones left
 * loaded. TakeTimings marks the stretches: a call whose result is dropped opens one, and a call
 * whose result is kept closes it. StartOnTitle and PhaseName also serve the other benches.
 */
#include "behaviours/TamuDraggerDecorator.h"
#include "bench/Case.h"
#include "bench/TemporaryFolder.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Fingers.h"
#include "engine/render/Graphics.h"
#include "interact/AbsTamuScene.h"
#include "interact/TamuInteractManager.h"
#include "playtest/Commands.h"
#include "playtest/Monkey.h"
#include "playtest/Report.h"
#include "playtest/Target.h"
#include "playtest/Units.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace confetti::bench {
namespace {

using playtest::Stage;

struct Scene {
    int id;
    std::string_view name;
};

// MeasureGame visits these in this order, and the line it prints afterwards says seven in words,
// so that text has to change along with this list.
constexpr Scene Scenes[] = {{11, "cathedral"},   {12, "lawn"},     {13, "ready room"}, {14, "hotel"},
                            {15, "makeup room"}, {16, "seashore"}, {17, "hidden room"}};

/// After a scene is shown, its first frames bring in the pictures around it.
constexpr float SettlingSeconds = 1;
constexpr float PlaySecondsInEachScene = 15;
constexpr float DragSeconds = 10;
constexpr float DragRadius = 120;
// With a drag of 10 s, each finger goes round five times.
constexpr float DragTurnSeconds = 2;
constexpr int LongPlayMinutes = 60;

constexpr double LogicLimitMs = 16;
constexpr double BusyLogicLimitMs = 1, DrawCallLimit = 30, ResidentLimitMb = 450;

/// What a scene is like at its start, and how long its steps took.
struct SceneFigures {
    Scene scene;
    std::size_t units = 0, sprites = 0;
    // Covers the settling second as well as the entering itself, drawing included.
    double longestEnteringMs = 0;
    /// The step of the play whose logic took longest.
    playtest::StepTiming longestLogic;
};

// Counts the quads in the batches of the last drawn frame, so the figure is current only while
// every step is drawn.
std::size_t SpritesShown()
{
    std::size_t quads = 0;
    for (const DrawList& list : Graphics::Get().LastFrame())
        for (const Batch& batch : list.batches)
            quads += batch.quads.size();
    return quads;
}

void Enter(Stage& stage, int sceneId)
{
    playtest::Perform(stage, playtest::Words(fmt::format("enter {}", sceneId)));
}

/// Enters it for the first time and plays in it, drawing every step as the game does: what a step does may depend on
/// which pictures are loaded, as when a camera takes a photo.
SceneFigures FirstVisit(Stage& stage, const Scene& scene)
{
    SceneFigures figures{scene};
    // Drops what was timed before, so that the longest step found below belongs to this scene.
    stage.TakeTimings();
    Enter(stage, scene.id);
    stage.Wait(SettlingSeconds);
    // Taking the timings here also starts the stretch for the play below. Units and sprites are
    // counted before that play, since random fingers may change them.
    figures.longestEnteringMs = stage.TakeTimings().longestWhole.ms;
    figures.units = playtest::ShownScene()->SceneUnitDict.All().size();
    figures.sprites = SpritesShown();

    playtest::Monkey(stage, PlaySecondsInEachScene);
    figures.longestLogic = stage.TakeTimings().longestLogic;
    return figures;
}

/// Where a finger could take up something to carry, well inside the screen and apart from the others.
std::vector<Vec2> CarriablePlaces(std::size_t count)
{
    // The side margin comes to 300, because the finger that starts at angle zero swings as far as
    // 240 to the left of its place.
    const Vec2 margin(2 * DragRadius + 60, DragRadius + 60);
    const Rect inside{margin, Screen::Size() - 2.f * margin};
    std::vector<Vec2> places;
    for (const TamuDraggerDecorator* dragger : playtest::ShownScene()->SceneUnitDict.All<TamuDraggerDecorator>()) {
        const auto aim = playtest::Target(std::to_string(dragger->UnitId())).Aim();
        // Something else may lie over the dragger, so the place counts only if a touch there would
        // take this very unit.
        const ITamuUnit* taken = aim ? playtest::UnitTakenAt(*aim) : nullptr;
        const bool apart = aim && std::ranges::none_of(places, [&](Vec2 place) {
                               return glm::distance(place, *aim) < 2 * DragRadius + 40;
                           });
        if (taken && taken->UnitId() == dragger->UnitId() && inside.Contains(*aim) && apart)
            places.push_back(*aim);
        if (places.size() == count)
            break;
    }
    // May hold fewer places than asked for, or none, when too few draggers pass the tests.
    return places;
}

/// Three fingers each carry something round in circles, all at once, with every step drawn.
void DragThree(Stage& stage, const SceneFigures& busiest, const Timing& floorDrawing)
{
    // Everything below goes by the number of places found, and the heading prints how many fingers
    // were really carrying.
    const std::vector<Vec2> places = CarriablePlaces(3);
    for (std::size_t finger = 0; finger < places.size(); ++finger)
        stage.Down(static_cast<int>(finger), places[finger]);
    // The touches get two steps to take hold, and dropping the timings after that keeps the
    // picking up out of the figures.
    stage.Step(2);
    stage.TakeTimings();

    int carrying = 0;
    const int steps = Time::StepsIn(DragSeconds);
    for (int step = 1; step <= steps; ++step) {
        for (std::size_t finger = 0; finger < places.size(); ++finger) {
            // The fingers run a third of a turn apart, and each gains a full turn every
            // DragTurnSeconds.
            const float angle =
                2 * std::numbers::pi_v<float> *
                (static_cast<float>(step) / (DragTurnSeconds * Time::StepsPerSecond) + static_cast<float>(finger) / 3);
            const float start = 2 * std::numbers::pi_v<float> * static_cast<float>(finger) / 3;
            // Taking away the starting point of the circle lets the path begin where the finger
            // went down, without a jump. Finger 0 is moved by (-120, 120) after a quarter turn and
            // by (-240, 0) after half of one.
            stage.Move(static_cast<int>(finger),
                       places[finger] + DragRadius * (Vec2(std::cos(angle), std::sin(angle)) -
                                                      Vec2(std::cos(start), std::sin(start))));
        }
        stage.Step();
        // Counted once, halfway through, while the fingers are still down and moving.
        if (step == steps / 2)
            for (std::size_t finger = 0; finger < places.size(); ++finger)
                carrying += playtest::IsCarrying(static_cast<int>(finger));
    }
    // Taken before the fingers lift, so that letting go is not measured.
    const playtest::Timings timings = stage.TakeTimings();
    for (std::size_t finger = 0; finger < places.size(); ++finger)
        stage.Up(static_cast<int>(finger));
    stage.Wait(2);

    fmt::print("\nThe busiest scene, {} {} ({} units, {} sprites at its start), with {} fingers carrying at once:\n",
               busiest.scene.id, busiest.scene.name, busiest.units, busiest.sprites, carrying);
    PrintFigure("a step's logic, p99", timings.stepMs.Percentile(99), BusyLogicLimitMs, "ms");
    PrintFigure("the most draw calls in a frame", timings.mostDrawCalls, DrawCallLimit, "");
    PrintFigure("drawing, p50 (twice the floor's)", timings.drawMs.Percentile(50), 2 * floorDrawing.median, "ms");
    PrintFigure("drawing, p99 (twice the floor's)", timings.drawMs.Percentile(99), 2 * floorDrawing.p99, "ms");
}

/// Random fingers in one scene for a long while, drawing nothing so that it takes minutes rather than hours.
void PlayLong(Stage& stage)
{
    // Nothing here turns drawing on again, so whatever needs drawn frames has to be measured
    // before this.
    stage.DrawEveryStep(false);
    const std::size_t unitsBefore = Interact().AllUnits().size();
    double afterFirstMinute = 0;
    int minutes = 0;
    try {
        for (; minutes < LongPlayMinutes; ++minutes) {
            // One whole minute has been played by now, so what the first minute loads is not
            // counted as growth.
            if (minutes == 1)
                afterFirstMinute = playtest::ResidentMb();
            playtest::Monkey(stage, 60);
        }
    } catch (const playtest::Failure& failure) {
        // A failure ends only the play: the memory is still reported, for the minutes that were
        // completed. With fewer than two of them the growth is printed as 0.
        fmt::print("  the play stopped after {} minutes: {}\n", minutes, failure.what());
    }
    const double atEnd = playtest::ResidentMb();
    fmt::print("\nResident memory over {} minutes of three random fingers there, from the end of the first:\n",
               minutes);
    // The sizes are made signed before subtracting, as units may also have gone: 40 before and 38
    // after gives -2.
    fmt::print("  {:<54}{:>9.2f} MB (from {:.2f} to {:.2f}; the player made {} units)\n", "growth",
               minutes > 1 ? atEnd - afterFirstMinute : 0.0, afterFirstMinute, atEnd,
               static_cast<long>(Interact().AllUnits().size()) - static_cast<long>(unitsBefore));
}

}

// The names stand in the order of Phase's values. The assertion catches a missing name but not two
// that are swapped, and Phase::Count itself must not be passed.
std::string_view PhaseName(Phase phase)
{
    static constexpr std::string_view Names[] = {"input",  "answers",   "starts",  "updates",      "routines",
                                                 "tweens", "animation", "drawing", "end of frame", "clean-up"};
    static_assert(std::size(Names) == static_cast<std::size_t>(Phase::Count));
    return Names[static_cast<std::size_t>(phase)];
}

std::unique_ptr<Stage> StartOnTitle(const std::string& dataFolder, const std::string& settingsFile)
{
    auto stage = std::make_unique<Stage>(
        playtest::StageOptions{.launch = {.window = {.offscreen = true},
                                          .engine = {.resourceFolder = BENCH_RESOURCES, .dataFolder = dataFolder},
                                          .settingsFile = settingsFile},
                               .outFolder = dataFolder});
    // Has to come before the first step, so that the logo is drawn too.
    stage->DrawEveryStep(true);
    stage->Step();
    playtest::Perform(*stage, playtest::Words("until panel UIInit"));
    return stage;
}

void MeasureGame(const Timing& floorDrawing)
{
    TemporaryFolder data;
    const std::unique_ptr<Stage> started = StartOnTitle(data.Path());
    Stage& stage = *started;

    fmt::print(
        "\nEach scene, entered for the first time and {:.0f} s on, then {:.0f} s of random fingers, all drawn:\n",
        SettlingSeconds, PlaySecondsInEachScene);
    fmt::print("  {:<20}{:>6}{:>9}{:>20}{:>26}{:>16}   {}\n", "", "units", "sprites", "longest step, ms",
               "longest logic after, ms", "its own cpu", "mostly in");
    std::vector<SceneFigures> all;
    for (const Scene& scene : Scenes) {
        const SceneFigures figures = all.emplace_back(FirstVisit(stage, scene));
        // The blanks are as wide as " OVER", which keeps the columns in line.
        fmt::print("  {:<20}{:>6}{:>9}{:>11.2f} of {:<3.0f}{}{:>13.2f} of {:<3.0f}{}{:>10.2f}   {}\n",
                   fmt::format("{} {}", scene.id, scene.name), figures.units, figures.sprites,
                   figures.longestEnteringMs, EnteringLimitMs,
                   figures.longestEnteringMs > EnteringLimitMs ? " OVER" : "     ", figures.longestLogic.logicMs,
                   LogicLimitMs, figures.longestLogic.logicMs > LogicLimitMs ? " OVER" : "     ",
                   figures.longestLogic.logicCpuMs, PhaseName(figures.longestLogic.slowestPhase));
    }
    fmt::print("\nOnce all seven scenes have been entered, with software GL:\n");
    PrintFigure("resident memory", playtest::ResidentMb(), ResidentLimitMb, "MB");
    fmt::print("  {:<54}{:>9.2f} MB\n", "the most resident at once, so far", playtest::TakePeakResidentMb());

    // The reference stays good because nothing is added to the list after this. A scene of 40
    // units and 200 sprites weighs 240, and the first of equals wins.
    const SceneFigures& busiest = *std::ranges::max_element(
        all, std::less(), [](const SceneFigures& figures) { return figures.units + figures.sprites; });
    Enter(stage, busiest.scene.id);
    stage.Wait(SettlingSeconds);
    DragThree(stage, busiest, floorDrawing);
    PlayLong(stage);
}

}
