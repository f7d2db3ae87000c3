#include "app/Components.h"

#include "framework/startup/YomriPrivacy.h"
#include "framework/ui/BaseAdapter.h"
#include "framework/ui/ScreenHelpers.h"
#include "services/MyAlert.h"
#include "services/TamuUser.h"

namespace confetti {

std::span<const ComponentClass> GameComponents()
{
    static constexpr ComponentClass classes[] = {
        ComponentClass::Of<AndroidClose>("AndroidClose"),
        ComponentClass::Of<BaseAdapter>("BaseAdapter"),
        ComponentClass::Of<NotchScreen_Cam>("NotchScreen_Cam"),
        ComponentClass::Of<GetNewVersion>("GetNewVersion"),
        ComponentClass::Of<TamuUCBtn>("TamuUCBtn"),
        ComponentClass::Of<TextSpacing>("TextSpacing"),
        ComponentClass::Of<TextureFlow>("TextureFlow"),
        ComponentClass::Of<UIToggle>("UIToggle"),
        ComponentClass::Of<YomriPrivacy>("YomriPrivacy"),
    };
    return classes;
}

}
