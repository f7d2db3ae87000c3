/*
 * Pairs component classes with the text names by which content asks for them, in one constant
 * table. Boot hands that table to Prefab::AddClasses before it defines or loads a scene, so the
 * names are known by the time a scene builder instantiates a prefab. A new component of the game
 * that content is to name needs a row here.
 */
#include "app/Components.h"

#include "framework/startup/YomriPrivacy.h"
#include "framework/ui/BaseAdapter.h"
#include "framework/ui/ScreenHelpers.h"
#include "services/MyAlert.h"
#include "services/TamuUser.h"
#include "services/promotion/CPDemo.h"
#include "services/promotion/CPDetail.h"
#include "services/promotion/CPStartPage.h"
#include "services/promotion/LoadingCP.h"
#include "services/promotion/MoreApp.h"
#include "services/promotion/MyMoreApp.h"
#include "services/settings/ForParents.h"
#include "services/settings/PageWidgets.h"
#include "services/settings/ParentVerify.h"
#include "services/settings/PrivacyDetail.h"
#include "services/settings/SettingUI.h"

namespace confetti {

std::span<const ComponentClass> GameComponents()
{
    // Static, because the returned span merely points at these rows; an ordinary local array would
    // be gone once the function returns. The name is typed out beside the class and nothing ties
    // the two together, so renaming a class leaves the name that content uses as it was.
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

        // The promotion and settings pages.
        ComponentClass::Of<CPDemo>("CPDemo"),
        ComponentClass::Of<CPDetail>("CPDetail"),
        ComponentClass::Of<CPStartPage>("CPStartPage"),
        ComponentClass::Of<ExLocale>("ExLocale"),
        ComponentClass::Of<ForParents>("ForParents"),
        ComponentClass::Of<LinkButton>("LinkButton"),
        ComponentClass::Of<LoadingCP>("LoadingCP"),
        ComponentClass::Of<LoadingCpItemView>("LoadingCpItemView"),
        ComponentClass::Of<MoreApp>("MoreApp"),
        ComponentClass::Of<MyMoreApp>("MyMoreApp"),
        ComponentClass::Of<ParentVerify>("ParentVerify"),
        ComponentClass::Of<PrivacyDetail>("PrivacyDetail"),
        ComponentClass::Of<recommendApp>("recommendApp"),
        ComponentClass::Of<SettingUI>("SettingUI"),
        ComponentClass::Of<ZhOnly>("ZhOnly"),
    };
    return classes;
}

}
