#pragma once

#include "Stage.h"

namespace confetti::playtest {

/// Plays with three random fingers for that long, lets things settle, and fails if the scene is not sound then.
void Monkey(Stage& stage, float seconds);
/// The same, with fingers that also press the buttons that lead from scene to scene, and take dolls along in the strip;
/// it judges soundness on each arrival too.
void Roam(Stage& stage, float seconds);

}
