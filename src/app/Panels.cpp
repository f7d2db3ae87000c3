#include "app/Panels.h"

#include "framework/startup/UIStartAnim.h"
#include "screens/UIInit.h"

namespace confetti {

std::span<const PanelClass> PanelClasses()
{
    static constexpr PanelClass classes[] = {
        PanelClass::Of<UIInit>(UIPanelID::Init),
        PanelClass::Of<UIStartAnim>(UIPanelID::StartAnim),
    };
    return classes;
}

}
