/*
 * Lists the ready room's behaviours, holders first and custom ones after them. Some features are
 * split across the two kinds, so they have to be followed through both halves of the list.
 */
#include "app/classes/Classes.h"
#include "holders/ReadyRoomHolders.h"
#include "holders/TamuHolderGiftArea.h"
#include "props/ready-room/Gifts.h"
#include "props/ready-room/Plants.h"
#include "props/ready-room/WhacAMole_CB.h"
#include "puzzles/ready-room/PieceGivers.h"
#include "puzzles/ready-room/ReadyroomPuzzle_CB.h"

namespace confetti {

ClassList ReadyRoomClasses()
{
    // The bouquet, for example, has TamuHolderBouquetMaker under EHolderType and
    // ReadyroomBouquetArea_CB under ECustomType. The crown likewise has a holder, TamuHolderCrown,
    // and a case, ReadyroomCrownCase_CB.
    return {
        BEHAVIOUR(TamuHolderCrown, EHolderType::ReadyroomCrown),
        BEHAVIOUR(TamuHolderReadyroomCarRole, EHolderType::ReadyroomCarRole),
        BEHAVIOUR(TamuHolderReadyroomCar, EHolderType::ReadyroomCar),
        BEHAVIOUR(TamuHolderReadyroomDesk, EHolderType::ReadyroomDesk),
        BEHAVIOUR(TamuHolderBouquetMaker, EHolderType::BouquetMaker),
        BEHAVIOUR(TamuHolderGiftArea, EHolderType::GiftArea),
        BEHAVIOUR(ReadyroomTopPlant_CB, ECustomType::ReadyroomTopPlant),
        BEHAVIOUR(ReadyroomPuzzle_CB, ECustomType::ReadyroomPuzzle),
        BEHAVIOUR(MoleDoor_CB, ECustomType::MoleDoor),
        BEHAVIOUR(WhacAMole_CB, ECustomType::WhacAMole),
        BEHAVIOUR(ReadyroomBouquetArea_CB, ECustomType::ReadyroomBouquetArea),
        BEHAVIOUR(GiftTemplate_CB, ECustomType::GiftTemplate),
        BEHAVIOUR(DefaultPackedGift_CB, ECustomType::DefaultPackedGigft),
        BEHAVIOUR(GiftboxSyncState_CB, ECustomType::GiftboxSyncState),
        BEHAVIOUR(ReadyroomCrownCase_CB, ECustomType::RRCrownCase),
    };
}

}
