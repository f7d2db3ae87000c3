/*
 * Hides the ladder to another scene behind a panel. Three colliders stand for the stages, and one
 * is enabled at a time: the puzzle until it is solved, the wall on a later first entry, and the
 * ladder after Uncover. Solving the puzzle and tapping the wall both lead to Uncover.
 */
#include "puzzles/cathedral/CathedralHideLadder_CB.h"

#include "framework/Extensions.h"
#include "framework/panels/GUIModule.h"
#include "puzzles/cathedral/CathedralCage.h"
#include "puzzles/cathedral/CathedralDoors.h"
#include "puzzles/cathedral/CathedralSounds.h"
#include "screens/Places.h"
#include "screens/UILoading.h"
#include "screens/UIStarPuzzle.h"

namespace confetti {
namespace {

// These speak of the panel, not of the ladder.
constexpr const char* SHOWN_ANIM_NAME = "shown";
constexpr const char* HIDE_ANIM_NAME = "hide";
constexpr const char* HIDDEN_ANIM_NAME = "hidden";

void ClimbToHiddenRoom()
{
    UILoading::FakeLoad([] { Interact().ChangeToScene(SceneId::HiddenRoom); },
                        UILoading::ScenePictures(SceneId::HiddenRoom));
}

}

void CathedralHideLadder_CB::AddEvent()
{
    OnFirstEntry(&CathedralHideLadder_CB::InitLadderState);
    OnOwnTap(&CathedralHideLadder_CB::OnClickHandle);
}

void CathedralHideLadder_CB::InitLadderState()
{
    // Even when the puzzle is already solved the panel starts out shown, and needs one tap on the
    // wall.
    const bool ifPuzzleSolved = Puzzles().IsDone(EPuzzleEvent::CATHEDRAL_STARPUZZLE_SOLVED);
    colPuzzle->SetEnabled(!ifPuzzleSolved);
    colWall->SetEnabled(ifPuzzleSolved);
    colLadder->SetEnabled(false);
    amtLadder->SetTrigger(SHOWN_ANIM_NAME);
}

void CathedralHideLadder_CB::OnClickHandle(const TamuGesture& gesture)
{
    // A finger may have come down on the panel before another opened it.
    if (!CathedralLockedDoor_CB::IsOpen() || uncovering.IsRunning() || !gesture.FirstCollider->IsEnabled())
        return;
    // While the cage is shut, a tap on the puzzle matches no branch and does nothing.
    if (gesture.Holds(colLadder))
        ClimbToHiddenRoom();
    else if (gesture.Holds(colWall))
        uncovering = Run(Uncover());
    else if (gesture.Holds(colPuzzle) && IsCageOpen())
        OfferStarPuzzle();
}

void CathedralHideLadder_CB::OfferStarPuzzle()
{
    // Runs later, from the puzzle's panel, and uses this object; hence the WhileAlive around it.
    const auto solved = [this] {
        PlaySmokeEffAtPos(colWall->GetNode()->Position());
        uncovering = Run(Uncover());
    };
    Gui().ShowPanel(UIPanelID::StarPuzzle, UIStarPuzzle::DStarPuzzle{WhileAlive(this, solved)});
}

Routine CathedralHideLadder_CB::Uncover()
{
    // After a tap on the wall this is already done, and setting it again changes nothing for the
    // branches here.
    Puzzles().SetDone(EPuzzleEvent::CATHEDRAL_STARPUZZLE_SOLVED);
    colPuzzle->SetEnabled(false);
    colWall->SetEnabled(false);
    // Enabled before the clip ends, but OnClickHandle refuses taps while uncovering runs, so
    // nobody climbs through a moving panel.
    colLadder->SetEnabled(true);
    amtLadder->SetTrigger(HIDE_ANIM_NAME);
    PlaySound(Sound::DoorSwings);

    co_await amtLadder->Finished(HIDE_ANIM_NAME);
    amtLadder->SetTrigger(HIDDEN_ANIM_NAME);
}

}
