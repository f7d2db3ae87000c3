#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/Animator.h"

namespace confetti {

/// The picture frame with a place each for the necklace, the garter, the handkerchief and the shoes. When all four are
/// in, it shows the ready room's diamond.
class ReadyroomPuzzle_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;

    /// Each place is named after the id of its piece.
    Node* PlaceOf(int piece) const { return Need("puzzles/" + std::to_string(piece)); }
    void ShowPlace(int piece);
    void InitPuzzleState();
    void Fill(int piece);
    Routine ShowDiamond();
    void OnDiamondTapped();

    Ref<Animator> amtPuzzle = Need<Animator>();
    Ref<Collider2D> colDiamond = Need<Collider2D>("line/diamond");
};

}
