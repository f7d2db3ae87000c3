#pragma once

#include "framework/panels/UIBase.h"

namespace confetti {

struct puzzlePropItem;

/// The hint book: every puzzle piece, two to a spread, each with a button for its hint card.
class UIPuzzleSelect final : public UIBase {
public:
    void OnInit() override;
    void OnShow(const std::any& data) override;
    void OnClose() override;

private:
    enum Side { Left, Right };

    void TurnBy(int pages);
    void ChangePages(int index);
    Node* Page(Side side);
    /// Null for the empty page after the last piece.
    const puzzlePropItem* PieceOn(Side side) const;
    void ShowPuzzle(Side side);
    void ShowTipHandle(Side side);
    int PieceCount() const { return static_cast<int>(allPuzzles.size()); }

    /// The pieces' ids.
    std::vector<int> allPuzzles;
    /// The index of the piece on the left page.
    int curPuzzleInd = 0;
};

}
