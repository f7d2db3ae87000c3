#include "app/classes/Classes.h"

namespace confetti {

ClassList CathedralClasses()
{
    return {};
}

}
