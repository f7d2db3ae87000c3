/*
 * Lists two kinds of behaviour together, eating under EEatType and rollback under ERollbackType;
 * the enumeration's type keeps them apart.
 */
#include "app/classes/Classes.h"

#include "behaviours/Eatables.h"
#include "behaviours/Rollbacks.h"

namespace confetti {

ClassList FoodClasses()
{
    return {
        BEHAVIOUR(TamuEatableNormal, EEatType::Normal),         BEHAVIOUR(TamuEatableWithNothing, EEatType::Nothing),
        BEHAVIOUR(TamuRollbackHolder, ERollbackType::Holder),   BEHAVIOUR(TamuRollbackDispose, ERollbackType::Dispose),
        BEHAVIOUR(TamuRollbackDefault, ERollbackType::Default),
    };
}

}
