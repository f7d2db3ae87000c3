#pragma once

#include "Stage.h"

namespace confetti::playtest {

/// The most memory that was resident at once since it was last asked. Also starts the kernel's count afresh.
double TakePeakResidentMb();
/// What is resident now.
double ResidentMb();

/// Writes NAME.json: what is in the scene, and how the game ran since the last report.
void WriteReport(Stage& stage, const std::string& name);

}
