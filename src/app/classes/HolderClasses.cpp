/*
 * Lists the holders that are shared between scenes, all under EHolderType. Holders made for one
 * scene are in that scene's list, though TamuHolderHotelBed is entered here.
 */
#include "app/classes/Classes.h"

#include "holders/Plates.h"
#include "holders/SeatHolders.h"
#include "holders/TamuHolderAreaDropper.h"
#include "holders/TamuHolderRoleNew.h"

namespace confetti {

ClassList HolderClasses()
{
    // The vector is returned by value and built anew on each call, so it belongs to the caller and
    // has none of the lifetime concerns of a span.
    return {
        BEHAVIOUR(TamuHolderRoleNew, EHolderType::RoleHolder),
        BEHAVIOUR(TamuHolderFakeRoleNew, EHolderType::FakeRoleHolder),
        BEHAVIOUR(TamuHolderNoHeadEmptyBodyFakeRole, EHolderType::NoHeadEmptyBodyFakeRole),
        BEHAVIOUR(TamuHolderNoBodyOnlyHeadFakeRole, EHolderType::OnlyHeadwearRoleModelHolder),
        BEHAVIOUR(TamuHolderAreaDropper, EHolderType::AreaDropperHolder),
        BEHAVIOUR(TamuHolderNormal, EHolderType::Normal),
        BEHAVIOUR(TamuHolderReplacedOnce, EHolderType::ReplaceHolder),
        BEHAVIOUR(TamuHolderMacaroon, EHolderType::Macaroon),
        BEHAVIOUR(TamuHolderRoundPlateCover, EHolderType::RoundPlateCover),
        BEHAVIOUR(TamuHolderRoundPlate, EHolderType::RoundPlate),
        BEHAVIOUR(TamuHolderFoodPlate, EHolderType::FoodPlate),
        BEHAVIOUR(TamuHolderHotelBed, EHolderType::HotelBed),
        BEHAVIOUR(TamuHolderMultiPoint, EHolderType::MultiPointHolder),
    };
}

}
