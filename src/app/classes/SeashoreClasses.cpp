/*
 * Lists the seashore's behaviours, drawing on four kinds: holders, custom behaviours, draggers and
 * a placer. Balloons show how they combine: the charger is a holder, while the balloon has a
 * dragger and a placer of its own. The balloon dropper and its catcher are shared and come from
 * PlacingClasses.
 */
#include "app/classes/Classes.h"
#include "behaviours/Balloons.h"
#include "holders/SeashoreHolders.h"
#include "props/seashore/BeachHut.h"
#include "props/seashore/Refreshments.h"
#include "props/seashore/Stage.h"
#include "puzzles/seashore/SeashorePuzzles.h"

namespace confetti {

ClassList SeashoreClasses()
{
    // The right desk has two rows: SeashoreRightDesk names its holder and SeashoreRightDeskFood a
    // custom behaviour for the food area. They are members of different enumerations, so neither
    // can stand in for the other.
    return {
        // The way to the DJ's diamond
        BEHAVIOUR(TamuHolderSeashoreRightDesk, EHolderType::SeashoreRightDesk),
        BEHAVIOUR(PlatformGrid_CB, ECustomType::PlatformGrid),
        BEHAVIOUR(TamuHolderPlatformDJ, EHolderType::PlatformDJ),

        // Food and drink
        BEHAVIOUR(SeashoreLeftDesk_CB, ECustomType::SeashoreLeftDesk),
        BEHAVIOUR(SeashoreRihgtDeskFoodArea_CB, ECustomType::SeashoreRightDeskFood),
        BEHAVIOUR(TamuHolderBarbecue, EHolderType::Barbecue),
        BEHAVIOUR(SeashoreCoffeeTrigger_CB, ECustomType::CoffeeCupTrigger),
        BEHAVIOUR(TamuDraggerSeashoreCoffeeCup, EDraggerType::SeashoreCoffeeCup),

        // Balloons
        BEHAVIOUR(TamuHolderBalloonCharger, EHolderType::BalloonCharger),
        BEHAVIOUR(TamuPlacerBalloon, EPlacerType::Balloon),
        BEHAVIOUR(TamuDraggerChargableBalloon, EDraggerType::ChargableBalloon),

        // The stage, the hut, the sea and the sky
        BEHAVIOUR(TamuHolderSeashorePlatform, EHolderType::SeashorePlatform),
        BEHAVIOUR(TamuHolderPlatformFront, EHolderType::PlatformFront),
        BEHAVIOUR(SeashoreDoor_CB, ECustomType::SeashoreDoor),
        BEHAVIOUR(SeashoreWheel_CB, ECustomType::SeashoreWheel),
        BEHAVIOUR(TamuHolderSeaFloat, EHolderType::SeaFloat),
        BEHAVIOUR(TamuHolderSkyFloating, EHolderType::SkyFloating),
    };
}

}
