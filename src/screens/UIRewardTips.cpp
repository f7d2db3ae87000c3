/*
 * Shows a hint card in a fixed chain: the entry animation, the close button, an advert request,
 * the exit animation and the close. The handle `sequence` holds the stage that was started last,
 * and OnClose stops it. The flag `closable` opens the way to the advert once.
 */
#include "screens/UIRewardTips.h"

#include "config/DataManager.h"
#include "engine/animation/Animator.h"
#include "framework/Extensions.h"
#include "framework/ui/PointerListeners.h"
#include "screens/Pictures.h"
#include "services/adverts/AdsModule.h"

namespace confetti {
namespace {

constexpr const char* SHOW_ANIM_NAME = "show";
constexpr const char* HIDE_ANIM_NAME = "hide";

}

void UIRewardTips::OnInit()
{
    amt_tips = GetNode()->GetInChildren<Animator>();
    btn_back = GetNode()->Need("btn_close");
    btn_back->SetActive(false);
    OnClick(btn_back, this, &UIRewardTips::OnCloseWinHandle);
}

void UIRewardTips::OnShow(const std::any& data)
{
    UIBase::OnShow(data);
    const auto* card = std::any_cast<DRewardTips>(&data);
    if (!card)
        return;
    // For an unknown id the pictures stay as they are, but the card still opens, so that it can be
    // closed.
    if (const puzzlePropItem* piece = DataManager::Instance().GetPuzzlePropItemByID(card->puzzleItemId)) {
        ShowPicture(GetNode()->Need("target/puzzle"), piece->puzzleItemBigPath);
        ShowPicture(GetNode()->Need("target/target"), piece->puzzleTipPath);
    }
    sequence = StartRoutine(this, Show());
}

void UIRewardTips::OnClose()
{
    UIBase::OnClose();
    sequence.Stop();
}

Routine UIRewardTips::Show()
{
    amt_tips->SetTrigger(SHOW_ANIM_NAME);
    co_await amt_tips->Finished(SHOW_ANIM_NAME);
    btn_back->SetActive(true);
    closable = true;
}

void UIRewardTips::OnCloseWinHandle()
{
    if (!std::exchange(closable, false))
        return;
    // The card leaves only when the advert request calls back. By then the panel may have been
    // destroyed, hence WhileAlive.
    const auto hide = WhileAlive(this, [this] { sequence = StartRoutine(this, Hide()); });
    sequence = StartRoutine(this, AdsModule::ReqInterstitialAdCoroutine(hide));
}

Routine UIRewardTips::Hide()
{
    amt_tips->SetTrigger(HIDE_ANIM_NAME);
    co_await amt_tips->Finished(HIDE_ANIM_NAME);
    Close();
}

}
