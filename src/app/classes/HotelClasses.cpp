#include "app/classes/Classes.h"

namespace confetti {

ClassList HotelClasses()
{
    return {};
}

}
