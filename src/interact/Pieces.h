#pragma once

#include "engine/physics/Collider2D.h"
#include "framework/saves/PuzzlePieces.h"

#include <functional>

// How puzzle pieces leave the scene for the bag, and come back out of it.

namespace confetti {

/// Hides the node, and flies the piece from there to the bag. When it arrives its key is written, and the bag has it.
/// A piece flies once in a run: after that this is false.
bool CollectPiece(int pieceId, Node* piece);
/// The same, from a point of the world.
bool CollectPiece(int pieceId, Vec2 from);
/// Shows the node with a flare, if the piece is still to be found.
void RevealUnlessCollected(int pieceId, Node* piece);
/// Its key is written, or it is on its way.
bool IsCollected(int pieceId);

/// For as long as the owner lives, that piece is used up when it is let go on that collider, and refused anywhere else.
/// Its lock's key is written before `onUsed` runs. While `isReady` says no, the lock gives no answer.
void TakePiece(const Object* owner, int pieceId, Ref<Collider2D> target, std::function<void()> onUsed,
               std::function<bool()> isReady = {});
/// Its lock has taken it, in this run or an earlier one.
bool IsUsed(int pieceId);

}
