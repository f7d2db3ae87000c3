#pragma once

#include <span>
#include <string_view>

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

/// Prints what was measured with its limit beside it, and marks it when it is over.
void PrintFigure(std::string_view what, double measured, double limit, std::string_view unit);

/// Plays the real game through the playtest's stage, in every scene and with many fingers, and prints what it took.
/// Its drawing is held against that of the floor case.
void MeasureGame(const Timing& floorDrawing);
/// The title with its promotion pages filled from feeds of many games, beside feeds of as few as the test ones.
void MeasureFeeds();
/// Starts the game, and a window that only presents a frame, each a few times.
void MeasureLaunch();
/// Installs the game as it is built, and weighs it.
void MeasureInstall();

}
