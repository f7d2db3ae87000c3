#include "app/classes/Classes.h"

namespace confetti {

ClassList ToyClasses()
{
    return {};
}

}
