#pragma once

#include "Stage.h"

// The commands that work the game's own buttons: the way between the scenes, the dolls' strip and the bag.

namespace confetti::playtest {

/// `enter SCENE`
void Enter(Stage& stage, Words& words);
/// `use PIECE T`
void Use(Stage& stage, Words& words);
/// `haul DOLL T`
void Haul(Stage& stage, Words& words);

}
