#include "app/classes/Classes.h"

#include "behaviours/RoleDraggers.h"

namespace confetti {

ClassList DraggerClasses()
{
    return {
        BEHAVIOUR(TamuDraggerClothesNew, EDraggerType::ClothesDragger),
        BEHAVIOUR(TamuDraggerHeadwearNew, EDraggerType::HeadwearDragger),
        BEHAVIOUR(TamuDraggerRole, EDraggerType::RoleDragger),
        BEHAVIOUR(TamuDraggerNormal, EDraggerType::Normal),
        BEHAVIOUR(TamuDraggerFakeRole, EDraggerType::FakeRoleDragger),
        BEHAVIOUR(TamuDraggerNoBodyEmptyHeadFakeRole, EDraggerType::EmptyHeadNoBodyFakeRole),
        BEHAVIOUR(TamuDraggerNoHeadEmptyBody, EDraggerType::EmptyBodyNoHeadFakeRole),
    };
}

}
