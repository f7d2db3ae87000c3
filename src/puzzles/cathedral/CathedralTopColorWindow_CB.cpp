/*
 * Opens a window on a keycard when its panes are pressed in the order of MATCH_RESULT. Each press
 * adds the pane's name to sbInput, and is judged when its clip is half played. winState goes from
 * Close through Openning to Opened, and presses are taken only in Close.
 */
#include "puzzles/cathedral/CathedralTopColorWindow_CB.h"

#include "puzzles/cathedral/CathedralSounds.h"

namespace confetti {
namespace {

/// Red, green, purple, yellow, blue; as drawn in content/ui/tips/cathedral.svg.
constexpr std::string_view MATCH_RESULT = "rgpyb";

constexpr const char* IDLE_ANIM_NAME = "idle";
constexpr const char* MOVE_ANIM_NAME = "move";
constexpr const char* UPPER_ANIM_NAME = "upper";
constexpr const char* CLICK_ANIM_NAME = "click";
/// How far a pane's clip has played when the press counts, and the next can be made.
constexpr float CLICK_VALID_THRESHOULD = 0.5f;

}

void CathedralTopColorWindow_CB::AddEvent()
{
    OnFirstEntry(&CathedralTopColorWindow_CB::OnSceneLoadedHandle);
    Listen(ZQGameEvent::UPDATE_SINGLE_WIN_STATE_BY_GLASS_STATE, this,
           &CathedralTopColorWindow_CB::OnInitColorWindowHandle);
    for (Node* pane : trsBtns->Children())
        OnOwnTap(pane->Need<Collider2D>(),
                 [this](const TamuGesture& tap) { OnPaneTapped(tap.FirstCollider->GetNode()); });
    OnOwnTap(colKeycard, [this] { CollectPiece(Piece::Keycard, colKeycard->GetNode()); });
}

void CathedralTopColorWindow_CB::OnSceneLoadedHandle()
{
    colKeycard->GetNode()->SetActive(false);
    amtRoot->SetTrigger(IDLE_ANIM_NAME);
    // This object listens too, so its own handler enables the panes for the starting state.
    Dispatch(ZQGameEvent::UPDATE_SINGLE_WIN_STATE_BY_GLASS_STATE, winState);
}

void CathedralTopColorWindow_CB::OnInitColorWindowHandle(EColorWinType newState)
{
    for (Collider2D* pane : trsBtns->GetAllInChildren<Collider2D>())
        pane->SetEnabled(newState != EColorWinType::Openning && newState != EColorWinType::Opened);
}

void CathedralTopColorWindow_CB::OnPaneTapped(Node* pane)
{
    // One press at a time, so letters join sbInput in order and each is judged before the next.
    if (winState == EColorWinType::Close && !pressing.IsRunning())
        pressing = Run(Press(pane));
}

Routine CathedralTopColorWindow_CB::Press(Ref<Node> pane)
{
    // After "rg", a "p" gives "rgp", which still fits; a "b" gives "rgb", which is cleared, and
    // the next try must start from "r".
    sbInput += pane->name;
    pane->Need<Animator>()->SetTrigger(CLICK_ANIM_NAME);
    PlaySound(Sound::PaneRings);
    co_await pane->Need<Animator>()->Reached(CLICK_ANIM_NAME, CLICK_VALID_THRESHOULD);

    // A wrong press ends the try, and is not the first of the next.
    if (!MATCH_RESULT.starts_with(sbInput))
        sbInput.clear();
    else if (sbInput == MATCH_RESULT)
        Run(Open());
}

Routine CathedralTopColorWindow_CB::Open()
{
    // Leaves Close before the wait, so no pane can be pressed while the window moves.
    winState = EColorWinType::Openning;
    // Put in place before the clip starts, so the keycard is there as the window moves off it.
    RevealUnlessCollected(Piece::Keycard, colKeycard->GetNode());
    amtRoot->SetTrigger(MOVE_ANIM_NAME);
    PlaySound(Sound::WindowOpens);

    co_await amtRoot->Finished(MOVE_ANIM_NAME);
    amtRoot->SetTrigger(UPPER_ANIM_NAME);
    winState = EColorWinType::Opened;
}

}
