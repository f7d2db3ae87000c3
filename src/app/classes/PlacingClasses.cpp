/*
 * Lists the shared behaviours for putting things down, in three kinds: placers, droppers and
 * dropper catchers. A scene's own go in its own list, as TamuPlacerBalloon does in
 * SeashoreClasses.
 */
#include "app/classes/Classes.h"

#include "behaviours/PlainPlacers.h"
#include "behaviours/TamuDropperCatcher.h"
#include "behaviours/TamuDropperDecorator.h"
#include "behaviours/TamuPlacerRoleRelated.h"

namespace confetti {

ClassList PlacingClasses()
{
    // Normal occurs three times, under EPlacerType, EDropperType and EDropperCatcherType, and
    // gives TamuPlacerNormal, TamuDropperNormal and TamuDropperCatcherNormal. These do not clash,
    // because the member's type is part of what is passed; take care to pick the right enumeration
    // when adding a row.
    return {
        BEHAVIOUR(TamuPlacerRole, EPlacerType::RolePlacer),
        BEHAVIOUR(TamuPlacerRoleRelated, EPlacerType::RoleRelatedPlacer),
        BEHAVIOUR(TamuPlacerClothesNew, EPlacerType::RoleClothes),
        BEHAVIOUR(TamuPlacerHeadwearNew, EPlacerType::RoleHeadWear),
        BEHAVIOUR(TamuPlacerRoleHandheld, EPlacerType::RoleHandable),
        BEHAVIOUR(TamuPlacerNormal, EPlacerType::Normal),
        BEHAVIOUR(TamuPlacerRemoveMask, EPlacerType::DragStartRemoveMask),
        BEHAVIOUR(TamuPlacerRoleRelatedHeadwear, EPlacerType::RoleRelatedHeadwear),
        BEHAVIOUR(TamuPlacerRoleMakeUp, EPlacerType::PlacerMakeUp),
        BEHAVIOUR(TamuPlacerWeddingMaskHeadwear, EPlacerType::RoleHeadwearWeddingMask),
        BEHAVIOUR(TamuDropperRole, EDropperType::Role),
        BEHAVIOUR(TamuDropperClothes, EDropperType::RoleClothes),
        BEHAVIOUR(TamuDropperNormal, EDropperType::Normal),
        BEHAVIOUR(TamuDropperBalloon, EDropperType::Balloon),
        BEHAVIOUR(TamuDropperHeadwear, EDropperType::RoleHeadwear),
        BEHAVIOUR(TamuDropperCatcherNormal, EDropperCatcherType::Normal),
        BEHAVIOUR(TamuDrooperCatcherBalloon, EDropperCatcherType::Balloon),
    };
}

}
