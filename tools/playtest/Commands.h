#pragma once

#include "Stage.h"

namespace confetti::playtest {

/// Plays one line of a script.
void Perform(Stage& stage, Words words);

}
