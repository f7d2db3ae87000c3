#include "app/classes/Classes.h"

namespace confetti {

ClassList HiddenRoomClasses()
{
    return {};
}

}
