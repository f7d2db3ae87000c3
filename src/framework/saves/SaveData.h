#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

// The save files. Each is one JSON object whose "Datas" is a list of records; members are named as they are here.

namespace confetti {

/// The pieces that the player carries, in the order in which they were found.
struct PuzzleBagData {
    std::vector<int> BagUnitIds;
};

/// The record of "/Player.dat". PlayerData says what its members mean.
struct PlayerSaveData {
    std::string SaveTime;
    int dayTime = 0;
    int FileVersion = 0;
    int enterGameTimes = 0;
    PuzzleBagData bag;
    int ifFirstEnterScene = 0;
    int isOne = 0;
    int PlayCount = 0;
    int isloading = 0;
};

/// A puzzle key and its value.
struct DSavePuzzle {
    int e = 0;
    std::string v;
};

/// The record of "/Puzzle.dat".
struct PuzzleSaveData {
    std::vector<DSavePuzzle> puzzles;
};

/// A record of "/TamuSave.dat": where one unit starts out. The game reads that file if it is there, and never writes
/// it.
struct TamuUnitSaveData {
    TamuUnitSaveData() = default;
    TamuUnitSaveData(int instanceId, int unitId, int sceneId, int containedInstanceId, int sortingOrder, Vec3 position,
                     Vec3 rotation, Vec3 scale);

    int InstanceID = 0;
    int UnitID = 0;
    int SceneID = 0;
    /// The local placement, as String2Vec3 reads it.
    std::string UnitPos, UnitRot, UnitScale;
    int SortingOrder = 0;
    int ContainedInsID = 0;
};

template <class Record>
struct SaveDataBase {
    std::vector<Record> Datas;
};

/// Reads and writes the file of one kind of record. Trouble is a logged warning, and never costs what is on the disk.
template <class Record>
class AbsSaveDataHandler {
public:
    static AbsSaveDataHandler& Instance();

    /// At least one record, or none when the file is missing, damaged or cannot be read. A damaged file of the game's
    /// own writing is set aside, with ".damaged" added to its name. One that cannot be read is left as it is, to be
    /// read at the next start, and this run does not write over it. It waits for no write: a save still on its way
    /// to the disk is read as it will be there.
    SaveDataBase<Record> LoadDataFromFile();
    /// If it fails, the old file stays as it was, and the save is written again later.
    void SaveToFile(const SaveDataBase<Record>& data);

private:
    /// A damaged file is still in the way, because it could not be renamed.
    bool blocked = false;
    /// The file could not be read, so what this run knows is not all that it holds.
    bool unread = false;
};

using PlayerLocalData = SaveDataBase<PlayerSaveData>;
using PuzzleLocalData = SaveDataBase<PuzzleSaveData>;
using QVTamuSaveData = SaveDataBase<TamuUnitSaveData>;
using PlayerSaveDataHandlerImpl = AbsSaveDataHandler<PlayerSaveData>;
using PuzzleSaveDataHandlerImpl = AbsSaveDataHandler<PuzzleSaveData>;
using QVSaveDataHandlerImpl = AbsSaveDataHandler<TamuUnitSaveData>;

}
