/*
 * Lets the player leaf through the puzzle pieces and ask for a hint on either page. OnShow lists
 * the ids afresh, and curPuzzleInd then decides what both pages, the arrows and the hint buttons
 * refer to. ChangePages is the one place that moves it, so that the pages and arrows are redrawn
 * with it. Closing the book counts towards an advert.
 */
#include "screens/UIPuzzleSelect.h"

#include "config/DataManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "framework/panels/GUIModule.h"
#include "framework/ui/PointerListeners.h"
#include "screens/Pictures.h"
#include "screens/UIRewardTips.h"
#include "services/AnalyticsModule.h"
#include "services/adverts/AdsModule.h"

namespace confetti {
namespace {

constexpr LocalizedPicture LanguageTipDict{.en = "images/ui/uirewardtips/wupinanniu1_2",
                                           .cn = "images/ui/uirewardtips/wupinanniu1_1"};
constexpr int PagesPerSpread = 2;
constexpr int ClosesPerAdvert = 3;

/// Each opening makes a new book, so the count and the advert request belong to the run.
struct HintBookCloses final : Object {
    int hintCount = 0;
};

}

void UIPuzzleSelect::OnInit()
{
    for (const Side side : {Left, Right})
        OnClick(Page(side)->Need("btn_ads"), this, [this, side] { ShowTipHandle(side); });
    OnClick(GetNode()->Need("arrows/arr_l"), this, [this] { TurnBy(-PagesPerSpread); });
    OnClick(GetNode()->Need("arrows/arr_r"), this, [this] { TurnBy(PagesPerSpread); });
    OnClick(GetNode()->Need("btn_close"), this, [this] { Close(); });
}

void UIPuzzleSelect::OnShow(const std::any& data)
{
    UIBase::OnShow(data);
    // Showing the panel again would otherwise append every id a second time.
    allPuzzles.clear();
    for (const auto& [id, piece] : DataManager::Instance().p_puzzleProp)
        allPuzzles.push_back(id);
    ChangePages(0);
}

void UIPuzzleSelect::OnClose()
{
    UIBase::OnClose();
    auto& closes = Engine::System<HintBookCloses>();
    // The third, sixth and ninth closes ask for an advert. The routine belongs to the counter and
    // not to the panel, so it can outlive the book that is closing.
    if (++closes.hintCount % ClosesPerAdvert == 0)
        StartRoutine(&closes, AdsModule::ReqInterstitialAdCoroutine([] {}));
}

void UIPuzzleSelect::TurnBy(int pages)
{
    const int index = curPuzzleInd + pages;
    // The index moves in twos from 0, so it stays even. With five pieces the last spread starts at
    // 4, and a turn to 6 is refused.
    if (index < 0 || index >= PieceCount())
        return;
    ChangePages(index);
    GetNode()->Need<Animator>()->SetTrigger(pages > 0 ? "forward" : "back");
}

void UIPuzzleSelect::ChangePages(int index)
{
    curPuzzleInd = index;
    ShowPuzzle(Left);
    ShowPuzzle(Right);
    GetNode()->Need("arrows/arr_l")->SetActive(index > 0);
    // With five pieces, index 4 gives 6 < 5, so the arrow goes, and index 2 gives 4 < 5, so it
    // stays.
    GetNode()->Need("arrows/arr_r")->SetActive(index + PagesPerSpread < PieceCount());
}

Node* UIPuzzleSelect::Page(Side side)
{
    return GetNode()->Need(side == Left ? "pages/l" : "pages/r");
}

const puzzlePropItem* UIPuzzleSelect::PieceOn(Side side) const
{
    // Left is 0 and Right is 1, so the side doubles as the offset from the left page.
    const int index = curPuzzleInd + side;
    return index < PieceCount() ? DataManager::Instance().GetPuzzlePropItemByID(allPuzzles[index]) : nullptr;
}

void UIPuzzleSelect::ShowPuzzle(Side side)
{
    const puzzlePropItem* piece = PieceOn(side);
    Page(side)->SetActive(piece != nullptr);
    if (!piece)
        return;
    ShowPicture(Page(side)->Need("img_puzzle"), piece->puzzleItemBigPath);
    ShowPicture(Page(side)->Need("btn_ads/tip"), LanguageTipDict.Path());
}

void UIPuzzleSelect::ShowTipHandle(Side side)
{
    if (const puzzlePropItem* piece = PieceOn(side)) {
        AnalyticsModule::PuzzleItemTipTimes(piece->cn);
        Gui().ShowPanel(UIPanelID::RewardTips, UIRewardTips::DRewardTips{piece->id});
    }
}

}
