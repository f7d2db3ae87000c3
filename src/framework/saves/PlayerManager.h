#pragma once

#include "engine/core/Object.h"
#include "framework/saves/SaveData.h"

namespace confetti {

/// What is remembered about the player. A change that is made here directly reaches the disk with the next save.
struct PlayerData {
    static constexpr int SAVE_PROFILE_VERSION = 1;

    bool IsDay() const { return dayTime == 1; }

    /// 1 for day, 0 for night.
    int dayTime = 1;
    /// The starts of the game, this one included.
    int enterGameTimes = 0;
    int ifFirstEnterScene = 1;
    /// The scenes entered and the starts, as the request for a review counts them.
    int isOne = 0;
    int PlayCount = 0;
    /// The loading screen's flag.
    int isloading = 0;
    PuzzleBagData Bag;
};

/// Keeps the player's record in "/Player.dat". The time of day and the bag follow their events, and are saved at once.
class PlayerManager final : public Object {
public:
    PlayerManager();
    static PlayerManager& Instance();

    void LoadPlayerData();
    void Save2Local() const;

    PlayerData playerData;

private:
    void OnDayTimeChanged(int dayTime);
    void OnPieceCollected(int pieceId);
    void OnPieceUsed(int pieceId);
};

inline PlayerData& Player()
{
    return PlayerManager::Instance().playerData;
}

}
