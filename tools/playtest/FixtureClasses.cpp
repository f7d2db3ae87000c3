#include "FixtureClasses.h"

#include "app/classes/Classes.h"
#include "behaviours/TamuCustomDecoratorBase.h"

namespace confetti::playtest {
namespace {

/// A tap sends its piece to the bag. It takes no care against a second tap: that is left to CollectPiece.
class FixtureGiver final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override
    {
        OnFirstEntry([this] { piece->SetActive(!IsCollected(pieceId)); });
        OnOwnTap([this] { CollectPiece(pieceId, piece); });
    }

    int pieceId = CustomBehaviourCfg.relatedIntVal;
    Ref<Node> piece = Need("piece");
};

/// Takes one piece from the bag, and shows that it has.
class FixtureTaker final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override
    {
        OnFirstEntry([this] { filled->SetActive(Puzzles().IsDone(piece.used)); });
        OnPieceUsed(piece.id, Need<Collider2D>("slot"), [this] {
            Dispatch(ZQGameEvent::UPDATE_PUZZLE_EVENT_DATA, {piece.used, PuzzleManager::VAL_TRUE});
            filled->SetActive(true);
        });
    }

    PuzzlePiece piece = *FindPuzzlePiece(CustomBehaviourCfg.relatedIntVal);
    Ref<Node> filled = Need("filled");
};

}

void AddFixtureClasses()
{
    TamuInteractUtils::AddClasses(ClassList{
        BEHAVIOUR(FixtureGiver, ECustomType{98}),
        BEHAVIOUR(FixtureTaker, ECustomType{99}),
    });
}

}
