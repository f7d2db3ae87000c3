#pragma once

#include "engine/core/Routine.h"
#include "screens/hud/ListRow.h"

namespace confetti {

class PuzzleBag;

/// A piece in the bag. Pulled out to the right and let go, it is used by what is under it, or else flies back. Its node
/// is named after the piece's id.
class PuzzleItem final : public ListRow {
public:
    /// `carriedOn` is the layer that it moves to when it is pulled out.
    void Init(PuzzleBag& owner, ScrollRect& scrollView, Node& carriedOn);
    void LoadData(int piece);

private:
    void OnTouch(Touch) override;
    bool TryPullOut(Vec2 movement) override;
    void LetGo(Vec2 screenPoint) override;
    /// It goes back to the bag: what lies behind a pop-up or the loading screen is not to be used unseen.
    void TakenAway(Vec2 screenPoint) override;
    Routine FlyBack();

    Ref<PuzzleBag> bag;
    Ref<Node> effects;
    int pieceId = 0;
};

}
