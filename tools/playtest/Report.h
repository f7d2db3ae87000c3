#pragma once

#include "Stage.h"

namespace confetti::playtest {

/// Writes NAME.json: what is in the scene, and how the game ran since the last report.
void WriteReport(Stage& stage, const std::string& name);

}
