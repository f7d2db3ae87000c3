#include "framework/saves/PuzzlePieces.h"

#include "framework/Extensions.h"

namespace confetti {
namespace {

using enum EPuzzleEvent;

// The colours in the keys' names do not always match the diamonds; it is these pairs that count.
constexpr PuzzlePiece pieces[] = {
    {Piece::HandDrum, CATHEDRAL_WOOD_CASE_HANDDRUM, CATHEDRAL_STATUE_HANDRRUM},
    {Piece::Flute, CATHEDRAL_WALLPAINT_FLUTE, CATHEDRAL_STATUE_FLUTE},
    {Piece::Harp, CATHEDRAL_FRONTTABLE_HARP, CATHEDRAL_STATUE_HARP},
    {Piece::Keycard, CATHEDRAL_COLORWINDOW_KEYCARD, CATHEDRAL_DOOR_UNLOCKED},
    {Piece::WallKey, CATHEDRAL_WALL_KEY, CATHEDRAL_FRONTTABLE_UNLOCED},
    {Piece::CathedralDiamond, CATHEDRAL_CAT_EMBLEM, CATHEDRAL_CAGE_SET_YELLOW_DIAMOND},
    {Piece::MakeupRoomDiamond, BEAR_DIAMOND_COLLECTED, CATHEDRAL_CAGE_SET_PURPLE_DIAMOND},
    {Piece::LawnDiamond, LAWN_TREE_SPRITE_UNLOCKED, CATHEDRAL_CAGE_SET_PINK_DIAMOND},
    {Piece::ReadyRoomDiamond, READYROOM_GREEN_DIAMOND_COLLECTED, CATHEDRAL_CAGE_SET_GREEN_DIAMOND},
    {Piece::SeashoreDiamond, RED_DIAMOND_COLLECTED, CATHEDRAL_CAGE_SET_RED_DIAMOND},
    {Piece::HotelDiamond, PURPLE_DIAMOND_COLLECTED, CATHEDRAL_CAGE_SET_BLUE_DIAMOND},
    {Piece::FrameKey, LAWN_PHOTOGRAPH_FRAME_KEY, LAWN_LAMP_BOX_UNLOCKED},
    {Piece::Lamp, LAWN_LAMP_COLLECTED, LAWN_TREE_SPRITE_UNLOCKED},
    {Piece::Necklace, CROWN_CASE_NECKLACE_COLLECTED, PUZZLE_NECKLACE_TRIGGERED},
    {Piece::Garter, READYROOM_GARTER_COLLECTED, PUZZLE_GARTERS_TRIGGERED},
    {Piece::Handkerchief, READYROOM_HANDKERCHIEF_COLLECTED, PUZZLE_HANDKERCHIEF_TRIGGERED},
    {Piece::Shoes, MOLE_SHOES_COLLECTED, PUZZLE_SHOES_TRIGGERED},
};

}

std::span<const PuzzlePiece> PuzzlePieces()
{
    return pieces;
}

const PuzzlePiece* FindPuzzlePiece(int id)
{
    const auto* found = std::ranges::find(pieces, id, &PuzzlePiece::id);
    return found == std::end(pieces) ? nullptr : found;
}

void MendProgress(PuzzleManager& keys, PuzzleBagData& bag)
{
    // A piece in the bag or used has been found. Finding one can be using another, which has then been found in turn,
    // so this goes round until it learns nothing more.
    for (bool learnt = true; learnt;) {
        learnt = false;
        for (const PuzzlePiece& piece : pieces) {
            if (keys.PeekDone(piece.collected))
                continue;
            if (keys.PeekDone(piece.used) || Contains(bag.BagUnitIds, piece.id)) {
                keys.SetDone(piece.collected);
                learnt = true;
            }
        }
    }

    // The bag holds each piece that has been found and not used, once: those it held in their order, then the rest.
    const auto carried = [&keys](const PuzzlePiece* piece) {
        return piece && keys.PeekDone(piece->collected) && !keys.PeekDone(piece->used);
    };
    std::vector<int> mended;
    for (const int id : bag.BagUnitIds)
        if (carried(FindPuzzlePiece(id)) && !Contains(mended, id))
            mended.push_back(id);
    for (const PuzzlePiece& piece : pieces)
        if (carried(&piece) && !Contains(mended, piece.id))
            mended.push_back(piece.id);
    bag.BagUnitIds = std::move(mended);

    const auto isSet = [&keys](const PuzzlePiece& piece) { return !piece.IsDiamond() || keys.PeekDone(piece.used); };
    if (std::ranges::all_of(pieces, isSet) && !keys.PeekDone(CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED))
        keys.SetDone(CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED);
}

}
