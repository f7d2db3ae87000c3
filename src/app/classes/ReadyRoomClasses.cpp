#include "app/classes/Classes.h"

namespace confetti {

ClassList ReadyRoomClasses()
{
    return {};
}

}
