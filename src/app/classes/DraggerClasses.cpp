/*
 * Lists the draggers that are not tied to one scene, all under EDraggerType. A scene's own
 * draggers are in its own list, such as TamuDraggerHotelPetal in HotelClasses.
 */
#include "app/classes/Classes.h"

#include "behaviours/Containers.h"
#include "behaviours/Pourers.h"
#include "behaviours/RoleDraggers.h"

namespace confetti {

ClassList DraggerClasses()
{
    // Look rows up by member, not by class name: HotelWaterCan, for example, is served by
    // TamuDraggerGardenSeedBag.
    return {
        BEHAVIOUR(TamuDraggerClothesNew, EDraggerType::ClothesDragger),
        BEHAVIOUR(TamuDraggerHeadwearNew, EDraggerType::HeadwearDragger),
        BEHAVIOUR(TamuDraggerRole, EDraggerType::RoleDragger),
        BEHAVIOUR(TamuDraggerNormal, EDraggerType::Normal),
        BEHAVIOUR(TamuDraggerJuiceCup, EDraggerType::MixerJuiceCup),
        BEHAVIOUR(TamuDraggerDrinkableWCShowhide, EDraggerType::Drinkable_WaterContainer_WCShowhide_Dragger),
        BEHAVIOUR(TamuDraggerTeapot, EDraggerType::TeapotDragger),
        BEHAVIOUR(TamuDraggerGardenSeedBag, EDraggerType::HotelWaterCan),
        BEHAVIOUR(TamuDraggerFakeRole, EDraggerType::FakeRoleDragger),
        BEHAVIOUR(TamuDraggerNoBodyEmptyHeadFakeRole, EDraggerType::EmptyHeadNoBodyFakeRole),
        BEHAVIOUR(TamuDraggerNoHeadEmptyBody, EDraggerType::EmptyBodyNoHeadFakeRole),
    };
}

}
