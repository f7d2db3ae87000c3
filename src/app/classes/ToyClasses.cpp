/*
 * Lists custom behaviours that any scene may use, all under ECustomType, so a member may appear in
 * one row at most across this list and the scenes' lists if it is to mean one class.
 */
#include "app/classes/Classes.h"

#include "props/common/ClickChangeLightIntensity_CB.h"
#include "props/common/DaytimeReceivers.h"
#include "props/common/LightCtrlReceiver_CB.h"
#include "props/common/MultiHolderSycnCtrl_CB.h"
#include "props/common/TapToys.h"
#include "props/hidden-room/Butterflies_CB.h"

namespace confetti {

ClassList ToyClasses()
{
    // DoNothing has a row like the rest, so a table that names it gets a class too. A few rows
    // sound like one scene's, such as BearStatueCover_CB and Butterflies_CB, but are registered
    // here with the shared ones.
    return {
        BEHAVIOUR(DoNothing_CB, ECustomType::DoNothing),
        BEHAVIOUR(LightCtrlReceiver_CB, ECustomType::Light_Ctrl_Receiver),
        BEHAVIOUR(ClickChangeLightIntensity_CB, ECustomType::Click_Light_Intensity_Ctrl),
        BEHAVIOUR(ClickChangeImg_CB, ECustomType::ClickChangeImage),
        BEHAVIOUR(ChangeTimeSpriteReceiver_CB, ECustomType::DaytimeReceiveDaytime),
        BEHAVIOUR(ChangeSunMoon_CB, ECustomType::ChangeSunMoon),
        BEHAVIOUR(MultiHolderSycnCtrl_CB, ECustomType::MultiHolderCtrl),
        BEHAVIOUR(CageStars_CB, ECustomType::CageStars),
        BEHAVIOUR(ClickPlayEffects_CB, ECustomType::ClickPlayEff),
        BEHAVIOUR(ClickDBAnimState_CB, ECustomType::ClickChangeDBAnim),
        BEHAVIOUR(InitWithTransformData_CB, ECustomType::InitWithTransfrom),
        BEHAVIOUR(BearStatueCover_CB, ECustomType::BearStatueCover),
        BEHAVIOUR(DragClickShowHide_CB, ECustomType::DragUnitClickShowHide),
        BEHAVIOUR(ClickableBalloon_CB, ECustomType::ClickableBalloons),
        BEHAVIOUR(Butterflies_CB, ECustomType::Butterflies),
    };
}

}
