/*
 * Lists the behaviour classes that belong to the cathedral, for AddBehaviourClasses to pass to
 * TamuInteractUtils. Holders stand beside custom behaviours in the one list, because the
 * enumeration in a row, EHolderType or ECustomType, already tells which kind it is. The groups are
 * for the reader: the result is one flat vector.
 */
#include "app/classes/Classes.h"
#include "holders/CathedralHolders.h"
#include "props/cathedral/CathedralToys.h"
#include "puzzles/cathedral/CathedralCage.h"
#include "puzzles/cathedral/CathedralDoors.h"
#include "puzzles/cathedral/CathedralHideLadder_CB.h"
#include "puzzles/cathedral/CathedralTopColorWindow_CB.h"
#include "puzzles/cathedral/CathedralWallpaint_CB.h"
#include "puzzles/cathedral/Cathedralbox_CB.h"
#include "puzzles/cathedral/TamuCathedralStatue_CB.h"

namespace confetti {

ClassList CathedralClasses()
{
    // The first row becomes BehaviourClass::Of<Cathedralbox_CB>("Cathedralbox_CB",
    // ECustomType::Cathedral_box). The macro takes the text from the class name, so renaming a
    // class changes that string too, while the enumeration member, by which the tables find the
    // class, stays the same. Check for uses of the string before renaming.
    return {
        // The way to the cat's diamond
        BEHAVIOUR(Cathedralbox_CB, ECustomType::Cathedral_box),
        BEHAVIOUR(CathedralWallpaint_CB, ECustomType::CathedralWallpaint),
        BEHAVIOUR(CathedralTopColorWindow_CB, ECustomType::CathedralTopColorWindow),
        BEHAVIOUR(CathedralLockedDoor_CB, ECustomType::CathedralLockedDoor),
        BEHAVIOUR(CathedralDoorTip_CB, ECustomType::LockedDoorTip),
        BEHAVIOUR(CathedralKeyholeDoor_CB, ECustomType::CathedralKeyhole),
        BEHAVIOUR(TamuHolderCathedralFrontTable, EHolderType::CathedralFrontTable),
        BEHAVIOUR(TamuCathedralStatue_CB, ECustomType::Cathedral_Statue),

        // The treasure room
        BEHAVIOUR(CathedralHideroomMask_CB, ECustomType::CathedralHideRoomMask),
        BEHAVIOUR(CathedralHideroomLightCtrl_CB, ECustomType::CathedralHideroomLightCtrl),
        BEHAVIOUR(TamuHolderWeddingCaseFloor, EHolderType::CathedralWeddingCaseFloor),
        BEHAVIOUR(CathedralCageCover_CB, ECustomType::CathedralCageCover),
        BEHAVIOUR(CathedralCageBase_CB, ECustomType::CathedralCageBase),
        BEHAVIOUR(CathedralCageShelf_CB, ECustomType::CathedrealShell),
        BEHAVIOUR(CathderalCageBouquet_CB, ECustomType::CathedralCageBouquet),
        BEHAVIOUR(CathedralScreenEff_CB, ECustomType::CathedralScreenEff),
        BEHAVIOUR(CathedralHideLadder_CB, ECustomType::CathedralHideLadder),

        // Toys
        BEHAVIOUR(CathedralCurtain_CB, ECustomType::Cathedral_Curtain),
        BEHAVIOUR(CathedralFlag_CB, ECustomType::CathedralFlag),
        BEHAVIOUR(CathedralPipes_CB, ECustomType::CathedralPipes),
        BEHAVIOUR(CathedralTopLight_CB, ECustomType::CathedralTopLight),
        BEHAVIOUR(CathedralFrontTableSyncPos_CB, ECustomType::CathedralFrontTablePosSync),
    };
}

}
