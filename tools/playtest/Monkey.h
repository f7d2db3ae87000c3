#pragma once

#include "Stage.h"

namespace confetti::playtest {

/// Plays with three random fingers for that long, lets things settle, and fails if the scene is not sound then.
void Monkey(Stage& stage, float seconds);

}
