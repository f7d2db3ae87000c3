/*
 * Lists the makeup room's custom behaviours and two holders. The bear statue takes two rows,
 * MakeupBearStatue_CB for the statue and TamuHolderBearStatueArea for the area, under different
 * enumerations; BearStatueCover_CB is in ToyClasses, so a change to the statue may involve both
 * lists.
 */
#include "app/classes/Classes.h"
#include "props/makeup-room/MakeupRoomToys.h"
#include "props/makeup-room/Rings.h"
#include "puzzles/makeup-room/BearStatue.h"

namespace confetti {

ClassList MakeupRoomClasses()
{
    return {
        // The way to the bear's diamond
        BEHAVIOUR(MakeupTableBearPrint_CB, ECustomType::MirrorBearPrint),
        BEHAVIOUR(MakeupBearStatue_CB, ECustomType::MakeupBearStatue),
        BEHAVIOUR(TamuHolderBearStatueArea, EHolderType::MakeupBearArea),

        // The ring table
        BEHAVIOUR(MakeupRoomRing_CB, ECustomType::MakeupRing),
        BEHAVIOUR(RingTemplate_CB, ECustomType::RingTemplate),

        // Toys
        BEHAVIOUR(MakeupMirrorLight_CB, ECustomType::MakeupMirrorLight),
        BEHAVIOUR(MakeuproomButterflyLight_CB, ECustomType::MakeupRoomButterfly),
        BEHAVIOUR(MakeupRoomMirror_CB, ECustomType::MakeupMirror),
        BEHAVIOUR(MakeupWall_CB, ECustomType::MakeupRoomWall),
        BEHAVIOUR(TamuHolderMakeupCenterPlatform, EHolderType::MakeupCenterPlatform),
    };
}

}
