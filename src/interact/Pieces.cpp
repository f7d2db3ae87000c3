#include "interact/Pieces.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "framework/events/GameEvents.h"
#include "interact/ISceneHud.h"
#include "interact/TamuInteractManager.h"

#include <set>

namespace confetti {
namespace {

struct FlownPieces {
    std::set<int> ids;
};

void Arrive(int pieceId)
{
    if (const PuzzlePiece* piece = FindPuzzlePiece(pieceId); piece && !Puzzles().PeekDone(piece->collected))
        Puzzles().SetDone(piece->collected);
    Dispatch(ZQGameEvent::PUZZLE_ITEM_COLLECTED, pieceId);
}

}

bool CollectPiece(int pieceId, Node* piece)
{
    piece->SetActive(false);
    return CollectPiece(pieceId, piece->Position());
}

bool CollectPiece(int pieceId, Vec2 from)
{
    if (!Engine::System<FlownPieces>().ids.insert(pieceId).second)
        return false;
    if (ISceneHud* hud = Interact().Hud())
        hud->PlayFlowEff(Interact().TamuCam().WorldToScreen(from), [pieceId] { Arrive(pieceId); });
    else
        Arrive(pieceId);
    return true;
}

bool IsCollected(int pieceId)
{
    const PuzzlePiece* piece = FindPuzzlePiece(pieceId);
    return Engine::System<FlownPieces>().ids.contains(pieceId) || (piece && Puzzles().IsDone(piece->collected));
}

void TakePiece(const Object* owner, int pieceId, Ref<Collider2D> target, std::function<void()> onUsed)
{
    Answer(ZQGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT, owner,
           [pieceId, target, onUsed](const Hits& hits, int offered) -> std::optional<bool> {
               if (offered != pieceId)
                   return std::nullopt;
               if (!IsAmong(target, hits))
                   return false;
               onUsed();
               return true;
           });
}

}
