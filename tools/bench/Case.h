#pragma once

#include "engine/core/Engine.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace confetti::playtest {
class Stage;
}

namespace confetti::bench {

/// Something to measure. `build` fills a new engine with a camera and a world that keeps itself moving.
struct Case {
    std::string_view name;
    std::string_view description;
    void (*build)();
};

std::span<const Case> SpriteCases();

/// Milliseconds.
struct Timing {
    double median = 0, p99 = 0;
};

/// The longest a step may take while a scene is entered, logic and drawing together.
constexpr double EnteringLimitMs = 100;

/// Prints what was measured with its limit beside it, and marks it when it is over.
void PrintFigure(std::string_view what, double measured, double limit, std::string_view unit);

/// Plays the real game through the playtest's stage, in every scene and with many fingers, and prints what it took.
/// Its drawing is held against that of the floor case.
void MeasureGame(const Timing& floorDrawing);
/// The real game on that data folder, with the settings of that file if one is named, up to its title. Every step is
/// drawn from the logo on, as in the game, whose drawing decides when pictures come in.
std::unique_ptr<playtest::Stage> StartOnTitle(const std::string& dataFolder, const std::string& settingsFile = "");
std::string_view PhaseName(Phase phase);

/// Plays the game with feeds of many promotion icons against few or none, and prints what it holds and how long
/// the way into a scene takes on a slow disk.
void MeasurePromotionFlood();
/// The title with its promotion pages filled from feeds of many games, beside feeds of as few as the test ones.
void MeasureFeeds();
/// Starts the game, and a window that only presents a frame, each a few times.
void MeasureLaunch();
/// Installs the game as it is built, and weighs it.
void MeasureInstall();

}
