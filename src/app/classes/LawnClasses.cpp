#include "app/classes/Classes.h"

namespace confetti {

ClassList LawnClasses()
{
    return {};
}

}
