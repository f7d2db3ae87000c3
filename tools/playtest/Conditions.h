#pragma once

#include "Stage.h"

namespace confetti::playtest {

struct Verdict {
    bool holds = false;
    /// What is the case, for the message of a failure.
    std::string found;
};

/// Reads a condition, with or without "not", and looks at the game.
Verdict Judge(Stage& stage, Words words);

/// The lines that name that event in the analytics file and in the older one that it turned into once it was full.
int CountLogged(const std::string& file, const std::string& event);

}
