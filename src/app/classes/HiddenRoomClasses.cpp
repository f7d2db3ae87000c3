/*
 * Lists the hidden room's custom behaviours; Butterflies_CB, whose header is in the same folder,
 * is in ToyClasses.
 */
#include "app/classes/Classes.h"
#include "props/hidden-room/HiddenRoomToys.h"

namespace confetti {

ClassList HiddenRoomClasses()
{
    return {
        BEHAVIOUR(HiddenroomFountain_CB, ECustomType::Fountain),
        BEHAVIOUR(HiddenRoomMonkey_CB, ECustomType::HiddenRoomMonkey),
        BEHAVIOUR(HiddenroomGiraffe_CB, ECustomType::HiddenRoomGiraffe),
    };
}

}
