#include "app/classes/Classes.h"

namespace confetti {

ClassList MakeupRoomClasses()
{
    return {};
}

}
