#include "app/Components.h"

#include "framework/startup/YomriPrivacy.h"
#include "framework/ui/BaseAdapter.h"
#include "framework/ui/ScreenHelpers.h"

namespace confetti {

std::span<const ComponentClass> GameComponents()
{
    static constexpr ComponentClass classes[] = {
        ComponentClass::Of<AndroidClose>("AndroidClose"),       ComponentClass::Of<BaseAdapter>("BaseAdapter"),
        ComponentClass::Of<NotchScreen_Cam>("NotchScreen_Cam"), ComponentClass::Of<TextSpacing>("TextSpacing"),
        ComponentClass::Of<TextureFlow>("TextureFlow"),         ComponentClass::Of<UIToggle>("UIToggle"),
        ComponentClass::Of<YomriPrivacy>("YomriPrivacy"),
    };
    return classes;
}

}
