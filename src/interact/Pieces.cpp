/*
 * Moves puzzle pieces from the scene into the bag, and lets locks take them back. A collected
 * piece is noted in FlownPieces at once, then flies across the HUD; on landing its collected key
 * is written and the event goes out. IsCollected reads both marks. A lock is a listener that
 * answers the bag's offer and has the used key written, which IsUsed reads.
 */
#include "interact/Pieces.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "framework/events/GameEvents.h"
#include "interact/Effects.h"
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
    // A key that is set already is not written again, but the event below goes out regardless.
    if (const PuzzlePiece* piece = FindPuzzlePiece(pieceId); piece && !Puzzles().PeekDone(piece->collected))
        Puzzles().SetDone(piece->collected);
    Dispatch(ZQGameEvent::PUZZLE_ITEM_COLLECTED, pieceId);
}

}

bool CollectPiece(int pieceId, Node* piece)
{
    // Hidden even if the piece has flown before and the call returns false.
    piece->SetActive(false);
    return CollectPiece(pieceId, piece->Position());
}

bool CollectPiece(int pieceId, Vec2 from)
{
    // insert reports false for a known id, so a second call during the flight starts no second
    // one.
    if (!Engine::System<FlownPieces>().ids.insert(pieceId).second)
        return false;
    if (ISceneHud* hud = Interact().Hud())
        hud->PlayFlowEff(Interact().TamuCam().WorldToScreen(from), [pieceId] { Arrive(pieceId); });
    else
        Arrive(pieceId);
    return true;
}

void RevealUnlessCollected(int pieceId, Node* piece)
{
    piece->SetActive(!IsCollected(pieceId));
    if (piece->ActiveSelf())
        PlayFlareEffAtPos(piece->Position());
}

bool IsCollected(int pieceId)
{
    const PuzzlePiece* piece = FindPuzzlePiece(pieceId);
    // The set covers the flight, when the key is still unwritten; the key covers earlier runs.
    return Engine::System<FlownPieces>().ids.contains(pieceId) || (piece && Puzzles().IsDone(piece->collected));
}

void TakePiece(const Object* owner, int pieceId, Ref<Collider2D> target, std::function<void()> onUsed,
               std::function<bool()> isReady)
{
    Answer(ZQGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT, owner,
           [pieceId, target, onUsed, isReady](const Hits& hits, int offered) -> std::optional<bool> {
               // Another piece, or a lock that is not ready, gets no answer at all; the right
               // piece in the wrong place gets false.
               if (offered != pieceId || (isReady && !isReady()))
                   return std::nullopt;
               if (!IsAmong(target, hits))
                   return false;
               // Saved before the bag gives the piece up, so that closing the game in between loses nothing.
               if (const PuzzlePiece* piece = FindPuzzlePiece(pieceId))
                   Dispatch(ZQGameEvent::UPDATE_PUZZLE_EVENT_DATA, {piece->used, PuzzleManager::VAL_TRUE});
               onUsed();
               return true;
           });
}

bool IsUsed(int pieceId)
{
    const PuzzlePiece* piece = FindPuzzlePiece(pieceId);
    return piece && Puzzles().IsDone(piece->used);
}

}
