#pragma once

#include "Script.h"

namespace confetti::playtest {

/// From now on, each time the game replaces a save file, both files are copied to a new numbered folder in that one:
/// what a game that died at that very moment would leave behind.
void KeepSaveMomentsIn(const std::string& folder);

/// From now on, the first try at each new content of the save file of that name fails, as on a flaky disk, while a
/// try at the same bytes again succeeds.
void FailFirstWritesOf(const std::string& name);

struct SaveMoment {
    std::string dataFolder;
    /// Starts the game, and expects every key written so far and each piece in exactly one place.
    std::vector<Line> check;
};

/// In the order in which they came.
std::vector<SaveMoment> SaveMomentsIn(const std::string& folder);

}
