#pragma once

#include "framework/saves/PuzzleManager.h"

#include <span>

namespace confetti {

/// The things that go in the bag, by their ids in the puzzleProp table.
namespace Piece {
inline constexpr int HandDrum = 11;
inline constexpr int Flute = 12;
inline constexpr int Harp = 13;
inline constexpr int Keycard = 14;
inline constexpr int WallKey = 15;
inline constexpr int CathedralDiamond = 16;
inline constexpr int MakeupRoomDiamond = 17;
inline constexpr int LawnDiamond = 18;
inline constexpr int ReadyRoomDiamond = 19;
inline constexpr int SeashoreDiamond = 20;
inline constexpr int HotelDiamond = 21;
inline constexpr int FrameKey = 22;
inline constexpr int Lamp = 23;
inline constexpr int Necklace = 24;
inline constexpr int Garter = 25;
inline constexpr int Handkerchief = 26;
inline constexpr int Shoes = 27;
}

/// A piece, and the keys that say that it has been found and that it has been used.
struct PuzzlePiece {
    int id;
    EPuzzleEvent collected;
    EPuzzleEvent used;

    bool IsDiamond() const { return Piece::CathedralDiamond <= id && id <= Piece::HotelDiamond; }
};

std::span<const PuzzlePiece> PuzzlePieces();
/// Null for an id that is no piece.
const PuzzlePiece* FindPuzzlePiece(int id);

/// The keys and the bag are saved at different moments, and to different files, so a game that was closed in between,
/// or a disk that took one file and not the other, leaves them at odds, and an older save can hold a piece twice in
/// the bag. This makes them agree, after the table of pieces: a piece that is in the bag or used has been found,
/// whichever key says so, and the bag holds each piece that has been found and not used, once, and nothing else. It
/// also opens a cage that has all its diamonds.
void MendProgress(PuzzleManager& keys, PuzzleBagData& bag);

}
