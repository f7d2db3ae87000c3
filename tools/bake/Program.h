#pragma once

#include "bake/Diagnostics.h"

#include <string>
#include <vector>

namespace confetti::bake {

/// Runs a tool with its output in `logFile`, and gives what it printed. Throws a Refusal at `place` if it fails.
std::string RunProgram(const Place& place, const std::vector<std::string>& command, const std::string& logFile);

}
