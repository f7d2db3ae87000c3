#pragma once

#include "engine/core/Object.h"
#include "framework/saves/SaveData.h"

#include <unordered_map>

namespace confetti {

/// What the player can have achieved. The numbers are in the save file.
enum class EPuzzleEvent {
    Invalid = 0,
    CATHEDRAL_WOOD_CASE_HANDDRUM = 1,
    CATHEDRAL_WALLPAINT_FLUTE = 2,
    CATHEDRAL_FRONTTABLE_HARP = 3,
    CATHEDRAL_COLORWINDOW_KEYCARD = 4,
    CATHEDRAL_WALL_KEY = 5,
    CATHEDRAL_FRONTTABLE_UNLOCED = 6,
    CATHEDRAL_CAT_EMBLEM = 7,
    CATHEDRAL_STATUE_HANDRRUM = 8,
    CATHEDRAL_STATUE_FLUTE = 9,
    CATHEDRAL_STATUE_HARP = 10,
    CATHEDRAL_DOOR_UNLOCKED = 11,
    CATHEDRAL_STARPUZZLE_SOLVED = 12,
    CATHEDRAL_CAGE_SET_PURPLE_DIAMOND = 13,
    CATHEDRAL_CAGE_SET_YELLOW_DIAMOND = 14,
    CATHEDRAL_CAGE_SET_RED_DIAMOND = 15,
    CATHEDRAL_CAGE_SET_PINK_DIAMOND = 16,
    CATHEDRAL_CAGE_SET_GREEN_DIAMOND = 17,
    CATHEDRAL_CAGE_SET_BLUE_DIAMOND = 18,
    CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED = 19,
    LAWN_PHOTOGRAPH_FRAME_KEY = 20,
    LAWN_TREE_SPRITE_UNLOCKED = 21,
    LAWN_LAMP_COLLECTED = 22,
    LAWN_LAMP_BOX_UNLOCKED = 23,
    CROWN_CASE_NECKLACE_COLLECTED = 24,
    PUZZLE_GARTERS_TRIGGERED = 25,
    PUZZLE_NECKLACE_TRIGGERED = 26,
    PUZZLE_HANDKERCHIEF_TRIGGERED = 27,
    PUZZLE_SHOES_TRIGGERED = 28,
    MOLE_SHOES_COLLECTED = 29,
    READYROOM_CAR_UNLOCKED = 30,
    READYROOM_GARTER_COLLECTED = 31,
    READYROOM_HANDKERCHIEF_COLLECTED = 32,
    READYROOM_GREEN_DIAMOND_COLLECTED = 33,
    PURPLE_DIAMOND_COLLECTED = 34,
    HOTEL_WALLPAINT_BEEN_TRIGGERED = 35,
    BEAR_DIAMOND_COLLECTED = 36,
    RED_DIAMOND_COLLECTED = 37,
    FOUND_GRID_TIP = 38,
    Last = FOUND_GRID_TIP,
};

/// Keeps the puzzle keys in "/Puzzle.dat". Every change, made here or through UPDATE_PUZZLE_EVENT_DATA, is saved at
/// once.
class PuzzleManager final : public Object {
public:
    static constexpr const char* VAL_TRUE = "1";
    static constexpr const char* VAL_FALSE = "0";

    PuzzleManager();
    static PuzzleManager& Instance();

    /// A key that is not known yet is entered as "0", in memory only.
    std::string Item(EPuzzleEvent key);
    void SetItem(EPuzzleEvent key, const std::string& value);
    bool IsDone(EPuzzleEvent key) { return Item(key) == VAL_TRUE; }
    void SetDone(EPuzzleEvent key) { SetItem(key, VAL_TRUE); }
    /// It is one of the keys above, so that the game can ask for it.
    static bool Knows(EPuzzleEvent key) { return EPuzzleEvent::Invalid < key && key <= EPuzzleEvent::Last; }
    /// Like IsDone, but leaves an unknown key unknown.
    bool PeekDone(EPuzzleEvent key) const;

    /// Only the keys that the game knows, each with "0" or "1", so that what it writes back is never larger than all of
    /// them.
    void LoadPlayerData();
    void Save2Local() const;

private:
    std::string& Entry(EPuzzleEvent key);

    /// In the order in which the keys were first met.
    std::vector<DSavePuzzle> entries;
    /// Where each key is in entries: a file can hold many, and each is looked up as it is read.
    std::unordered_map<int, std::size_t> places;
};

inline PuzzleManager& Puzzles()
{
    return PuzzleManager::Instance();
}

}
