/*
 * Ties panel ids to the classes that implement them, in a constant table that Boot puts into
 * GameWiring. Some rows also carry a list of resource paths.
 */
#include "app/Panels.h"

#include "framework/startup/UIStartAnim.h"
#include "screens/UIBigmap.h"
#include "screens/UICathedralTips.h"
#include "screens/UIInit.h"
#include "screens/UILine.h"
#include "screens/UILoading.h"
#include "screens/UIPuzzleSelect.h"
#include "screens/UIRewardTips.h"
#include "screens/UIRingMaker.h"
#include "screens/UIStarPuzzle.h"
#include "screens/UITube.h"
#include "screens/hud/UITamuInteract.h"

namespace confetti {

namespace {

// UIInit gets these three paths, while UIBigmap and UIStartAnim get the shorter list of two. Both
// lists stand at namespace scope, so they last as long as the program and a constant table may
// refer to them.
constexpr std::string_view afterTheTitle[] = {"ui/uistartanim", "ui/uiloading", "ui/promotion"};
constexpr std::string_view beforeLoading[] = {"ui/uiloading", "ui/promotion"};

}

std::span<const PanelClass> PanelClasses()
{
    // Static, since the caller's span views this array after the return.
    static constexpr PanelClass classes[] = {
        PanelClass::Of<UIInit>(UIPanelID::Init, afterTheTitle),
        PanelClass::Of<UITamuInteract>(UIPanelID::TamuInteract),
        PanelClass::Of<UILoading>(UIPanelID::Loading),
        PanelClass::Of<UITube>(UIPanelID::Tube),
        PanelClass::Of<UILine>(UIPanelID::Line),
        PanelClass::Of<UICarPuzzle>(UIPanelID::CarPuzzle),
        PanelClass::Of<UIRingMaker>(UIPanelID::RingMaker),
        PanelClass::Of<UIBigmap>(UIPanelID::Bigmap, beforeLoading),
        PanelClass::Of<UIPuzzleSelect>(UIPanelID::PuzzleSelect),
        PanelClass::Of<UIRewardTips>(UIPanelID::RewardTips),
        PanelClass::Of<UICathedralTips>(UIPanelID::CathedralTips),
        PanelClass::Of<UIStartAnim>(UIPanelID::StartAnim, beforeLoading),
        PanelClass::Of<UIStarPuzzle>(UIPanelID::StarPuzzle),
    };
    return classes;
}

}
