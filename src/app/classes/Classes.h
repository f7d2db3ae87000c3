#pragma once

#include "interact/TamuInteractUtils.h"

/// An entry of a list: the class, and the member of its kind's enumeration by which the tables name it.
#define BEHAVIOUR(Class, type) BehaviourClass::Of<Class>(#Class, type)

namespace confetti {

using ClassList = std::vector<BehaviourClass>;

// The classes that any scene may use.
ClassList DraggerClasses();
ClassList PlacingClasses();
ClassList FoodClasses();
ClassList HolderClasses();
ClassList ToyClasses();

// Each scene's own, of whatever kind.
ClassList CathedralClasses();
ClassList LawnClasses();
ClassList ReadyRoomClasses();
ClassList HotelClasses();
ClassList MakeupRoomClasses();
ClassList SeashoreClasses();
ClassList HiddenRoomClasses();

/// Tells the unit factory of them all.
void AddBehaviourClasses();

}
