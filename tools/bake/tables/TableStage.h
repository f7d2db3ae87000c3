#pragma once

#include "bake/sound/SoundStage.h"

namespace confetti::bake {

/// Derives the game's tables from scenes, units, pieces, texts and sounds. It adds nodes to the units' drawings, so
/// it runs before the prefabs are written.
void BakeTables(Bake& bake, const std::vector<Sound>& sounds);

}
