#pragma once

#include "Stage.h"
#include "interact/ITamuUnit.h"

namespace confetti::playtest {

/// Null until a scene has been shown.
AbsTamuScene* ShownScene();
/// The unit with that id, name or behaviour class: the shown scene's first, else the oldest. "cake[1]" is the second.
ITamuUnit* FindUnit(const std::string& word);
/// The names of its behaviours' classes, innermost first.
std::vector<std::string> ClassesOf(const ITamuUnit& unit);
/// The unit that a drag from that point of the screen would move, or a tap there reach: a doll's hat before the doll.
const ITamuUnit* UnitTakenAt(Vec2 screenPoint);
/// The pixels from that finger to the point by which what it drags will be judged; zero if it drags nothing.
Vec2 CarryOffset(int finger);
bool IsCarrying(int finger);
bool CarriesDoll(int finger);

/// Swipes until that x of the world is in the middle of the screen, or as near to it as the camera goes.
void SwipeTo(Stage& stage, float worldX);

}
