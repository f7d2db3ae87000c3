/*
 * Shows nine stars waking in a fixed order, then lets the player repeat it from memory. PuzzleRes
 * gives that order to both the preview and the check of each tap, with nextInd as the position
 * reached. While Preview or Fail runs, `busy` blocks taps, and both end in BeginTry, which puts
 * the stars back to sleep and starts from the first. The ninth right tap sends STAR_PUZZLE_FINISH,
 * which runs the opener's callback and closes the panel.
 */
#include "screens/UIStarPuzzle.h"

#include "engine/animation/Animator.h"
#include "framework/audio/AudioModule.h"
#include "framework/events/GameEvents.h"
#include "framework/ui/BaseAdapter.h"
#include "framework/ui/PointerListeners.h"

#include <array>

namespace confetti {
namespace {

constexpr int MAX_STAR_NUM = 9;
/// The stars' places, row by row, in the order in which they wake.
constexpr std::array<int, MAX_STAR_NUM> PuzzleRes{5, 7, 3, 0, 8, 2, 6, 1, 4};

/// The preview's seconds: before the first star, after each, and with all of them awake.
constexpr float BeginDelta = 1.5f;
constexpr float DemoWaitDelta = 0.6f;
constexpr float PreviewDelta = 2;

// Each name is both a trigger and the state it leads to, which IsAwake relies on.
constexpr const char* SHOW_ANIM_NAME = "show";
constexpr const char* HIDE_ANIM_NAME = "hide";

constexpr int RightStarSound = 20014;
constexpr int WrongStarSound = 20015;

bool IsAwake(const Animator& star)
{
    return star.State() == SHOW_ANIM_NAME;
}

}

void UIStarPuzzle::OnInit()
{
    OnClick(GetNode()->Need("bg"), this, [this] { Close(); });
    Listen(ZQGameEvent::RESET_PUZZLE_STAR, this, &UIStarPuzzle::ResetStarStateHandle);
    Listen(ZQGameEvent::STAR_PUZZLE_FINISH, this, &UIStarPuzzle::FinishPuzzleHandle);

    auto* ba_stars = GetNode()->Need<BaseAdapter>("stars");
    // The callback has to be in place before Init, which builds the views. Only the index is used,
    // so PuzzleRes serves here just for its nine entries.
    ba_stars->callback = [this](Node* view, const AdapterItem&, int index) { StarItemDVCallback(view, index); };
    ba_stars->Init(PuzzleRes, AdapterReloadType::Clear);
}

void UIStarPuzzle::StarItemDVCallback(Node* view, int index)
{
    // Stars is indexed by place, so the views must arrive in index order, once each.
    Stars.push_back(view->Need<Animator>());
    OnClick(view, this, [this, index] { ClickStarHandle(index); });
}

void UIStarPuzzle::OnShow(const std::any& data)
{
    UIBase::OnShow(data);
    if (const auto* puzzle = std::any_cast<DStarPuzzle>(&data))
        WinData = *puzzle;
    busy = StartRoutine(this, Preview());
}

Routine UIStarPuzzle::Preview()
{
    // The whole preview takes 1.5 + 9 * 0.6 + 2 = 8.9 seconds, during which taps do nothing.
    co_await Seconds(BeginDelta);
    for (const int index : PuzzleRes) {
        Stars[index]->SetTrigger(SHOW_ANIM_NAME);
        co_await Seconds(DemoWaitDelta);
    }
    co_await Seconds(PreviewDelta);
    BeginTry();
}

void UIStarPuzzle::ClickStarHandle(int index)
{
    if (busy.IsRunning() || IsAwake(*Stars[index]))
        return;
    Stars[index]->SetTrigger(SHOW_ANIM_NAME);
    // The first star due is at place 5, then 7. A wrong star still wakes, and Fail waits for it to
    // finish before the whole try starts over.
    if (index != PuzzleRes[nextInd]) {
        busy = StartRoutine(this, Fail(index));
        return;
    }
    PlaySound(RightStarSound);
    if (++nextInd == MAX_STAR_NUM)
        Dispatch(ZQGameEvent::STAR_PUZZLE_FINISH);
}

Routine UIStarPuzzle::Fail(int index)
{
    PlaySound(WrongStarSound);
    co_await Stars[index]->Finished(SHOW_ANIM_NAME);
    BeginTry();
}

void UIStarPuzzle::BeginTry()
{
    nextInd = 0;
    Dispatch(ZQGameEvent::RESET_PUZZLE_STAR);
}

void UIStarPuzzle::ResetStarStateHandle()
{
    // Stars that are already asleep are left alone, so only those that woke play the hide
    // animation.
    for (Animator* star : Stars)
        if (IsAwake(*star))
            star->SetTrigger(HIDE_ANIM_NAME);
}

void UIStarPuzzle::FinishPuzzleHandle()
{
    if (WinData.finishHandle)
        WinData.finishHandle();
    Close();
}

}
