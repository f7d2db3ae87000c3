/*
 * Plays a found picture in and, once it is tapped, out again. OnShow picks the picture and
 * triggers the entry animation, and a tap then starts Hide. Hide waits for the exit animation,
 * runs the opener's callback and closes the panel.
 */
#include "screens/UICathedralTips.h"

#include "engine/animation/Animator.h"
#include "framework/ui/PointerListeners.h"
#include "screens/Pictures.h"

#include <algorithm>

namespace confetti {
namespace {

// In the order of Picture, whose values index it.
constexpr const char* TipsImgPath[] = {
    "images/tamuscene/cathedral/jt_juanzhou",
    "images/tamuscene/hotel/jiudian_tu",
    "images/tamuscene/seashore/hai_juan",
};
constexpr const char* SHOW_ANIM_NAME = "show";
constexpr const char* HIDE_ANIM_NAME = "hide";

}

void UICathedralTips::OnInit()
{
    amtTips = GetNode()->Get<Animator>();
    OnClick(GetNode()->Need("bg"), this, &UICathedralTips::BtnMaskClickHandle);
}

void UICathedralTips::OnShow(const std::any& data)
{
    UIBase::OnShow(data);
    if (const auto* tips = std::any_cast<DTips>(&data)) {
        WinData = *tips;
        // An index outside the table moves to its nearest end, so 7 shows entry 2.
        ShowPicture(GetNode()->Need("target"), TipsImgPath[std::clamp<int>(WinData.index, 0, SeashoreScroll)]);
        amtTips->SetTrigger(SHOW_ANIM_NAME);
    }
}

void UICathedralTips::OnClose()
{
    UIBase::OnClose();
    hiding.Stop();
}

void UICathedralTips::BtnMaskClickHandle()
{
    // Taps are dropped until the entry animation has played out.
    if (amtTips->HasFinished(SHOW_ANIM_NAME))
        hiding = StartRoutine(this, Hide());
}

Routine UICathedralTips::Hide()
{
    amtTips->SetTrigger(HIDE_ANIM_NAME);
    co_await amtTips->Finished(HIDE_ANIM_NAME);
    if (WinData.closeHandle)
        WinData.closeHandle();
    Close();
}

}
