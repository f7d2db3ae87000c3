#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/Animator.h"

namespace confetti {

/// The starry panel in the treasure room, and the ladder to the hidden room behind it. Once the cage is open the panel
/// offers the star puzzle; once that has been solved, a tap is enough.
class CathedralHideLadder_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;

    void InitLadderState();
    void OnClickHandle(const TamuGesture& gesture);
    void OfferStarPuzzle();
    Routine Uncover();

    Ref<Animator> amtLadder = Need<Animator>();
    Ref<Collider2D> colLadder = Need<Collider2D>("ladder");
    /// The panel, before and after the puzzle is solved.
    Ref<Collider2D> colPuzzle = Need<Collider2D>("puzzle");
    Ref<Collider2D> colWall = Need<Collider2D>("puzzle/wall");
    RoutineHandle uncovering;
};

}
