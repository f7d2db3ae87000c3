#include "app/classes/Classes.h"

namespace confetti {

ClassList SeashoreClasses()
{
    return {};
}

}
