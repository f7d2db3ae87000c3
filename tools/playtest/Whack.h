#pragma once

#include "Stage.h"

namespace confetti::playtest {

/// Plays whack-a-mole with the hammer for as long as the round lasts, or until that many hits. The hand goes for a rat
/// only once it has been in sight for the delay.
void Whack(Stage& stage, Words& words);

}
