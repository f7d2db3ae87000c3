/*
 * Loads the tables and then the saves, mends the puzzle progress against the bag, and counts this
 * start.
 */
#include "framework/AssetbundleModule.h"

#include "config/DataManager.h"
#include "framework/Extensions.h"
#include "framework/saves/PlayerManager.h"
#include "framework/saves/PuzzleManager.h"
#include "framework/saves/PuzzlePieces.h"

namespace confetti {

void AssetbundleModule::Start()
{
    DataManager::Instance().LoadAll();
    ifAssetBundleLoaded = true;

    PlayerManager::Instance().LoadPlayerData();
    Puzzles().LoadPlayerData();
    MendProgress(Puzzles(), Player().Bag);

    // Counted after loading, which supplies the old counts, and before saving, so that the stored
    // ones include this run.
    CountUp(Player().enterGameTimes);
    CountUp(Player().PlayCount);
    PlayerManager::Instance().Save2Local();
    if (Player().enterGameTimes == 2)
        ShowHighPraise();
}

AssetbundleModule& Assets()
{
    return Engine::System<AssetbundleModule>();
}

}
