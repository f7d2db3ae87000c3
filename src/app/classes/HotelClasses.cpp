/*
 * Lists the hotel's own behaviours, mixing custom ones with a holder and a dragger. The hotel
 * bed's holder is in HolderClasses and the class for HotelWaterCan in DraggerClasses, so a search
 * for hotel behaviour must cover those lists too. AddBehaviourClasses registers them all in one
 * pass, whichever list they are in.
 */
#include "app/classes/Classes.h"
#include "props/hotel/HotelFurniture.h"
#include "props/hotel/HotelSoilField_CB.h"
#include "props/hotel/PetalBath.h"
#include "puzzles/hotel/HotelPuzzle.h"

namespace confetti {

ClassList HotelClasses()
{
    return {
        // The way to the diamond
        BEHAVIOUR(HotelWallPaint_CB, ECustomType::HotelWallPaint),
        BEHAVIOUR(HotelBalloon_CB, ECustomType::HotelBalloon),

        // The bathroom
        BEHAVIOUR(TamuHolderWaterpool, EHolderType::HotelWaterPool),
        BEHAVIOUR(TamuDraggerHotelPetal, EDraggerType::HotelPetal),
        BEHAVIOUR(HotelStopcock_CB, ECustomType::HotelStopcock),

        // The bedroom
        BEHAVIOUR(HotelCurtain_CB, ECustomType::HotelCurtain),
        BEHAVIOUR(HotelDrawerCover_CB, ECustomType::HotelDrawer),
        BEHAVIOUR(HotelDrawerRight_CB, ECustomType::HotelDrawerRight),
        BEHAVIOUR(HotelCenterLight_CB, ECustomType::HotelCenterLight),

        // The terrace
        BEHAVIOUR(HotelRockChair_CB, ECustomType::HotelRockChair),
        BEHAVIOUR(HotelRockChairPosSync_CB, ECustomType::HotelRockChairPosSync),
        BEHAVIOUR(HotelSoilField_CB, ECustomType::HotelSoil),
    };
}

}
