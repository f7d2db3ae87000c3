/*
 * Calls the list functions in turn and registers what they return; a new list must be added to
 * this loop.
 */
#include "app/classes/Classes.h"

namespace confetti {

void AddBehaviourClasses()
{
    for (const auto list :
         {DraggerClasses, PlacingClasses, FoodClasses, HolderClasses, ToyClasses, CathedralClasses, LawnClasses,
          ReadyRoomClasses, HotelClasses, MakeupRoomClasses, SeashoreClasses, HiddenRoomClasses})
        TamuInteractUtils::AddClasses(list());
}

}
