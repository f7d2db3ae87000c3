/*
 * Holds the player's record in memory and copies it to and from the save file. The constructor
 * subscribes to three events, and each handler changes playerData and then writes the whole
 * record. LoadPlayerData has to come before the first save, or the defaults are written in place
 * of what was stored.
 */
#include "framework/saves/PlayerManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/Extensions.h"
#include "framework/GameConfig.h"
#include "framework/GameCore.h"
#include "framework/GameWiring.h"
#include "framework/events/GameEvents.h"

#include <ctime>

namespace confetti {
namespace {

std::string LocalTimeText()
{
    const std::time_t now = Time::UnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // strftime returns the length it wrote, or 0 if the text does not fit in the 32 bytes, which
    // gives an empty string.
    return {text, std::strftime(text, sizeof text, GameConfig::DATETIME_FORMAT, &local)};
}

}

PlayerManager::PlayerManager()
{
    Listen(EGameEvent::UPDATE_DAYTIME_STATE, this, &PlayerManager::OnDayTimeChanged);
    Listen(ZQGameEvent::PUZZLE_ITEM_COLLECTED, this, &PlayerManager::OnPieceCollected);
    Listen(ZQGameEvent::PUZZLE_ITEM_USED, this, &PlayerManager::OnPieceUsed);
}

PlayerManager& PlayerManager::Instance()
{
    return Engine::System<PlayerManager>();
}

void PlayerManager::LoadPlayerData()
{
    // Reset first, so that without a stored record the player starts from the defaults, with day
    // as the time.
    playerData = {};
    const PlayerLocalData file = PlayerSaveDataHandlerImpl::Instance().LoadDataFromFile();
    if (file.Datas.empty())
        return;
    // Only the first record counts, and Save2Local writes just one. Its SaveTime and FileVersion
    // are not read back.
    const PlayerSaveData& saved = file.Datas.front();
    playerData = {
        .dayTime = saved.dayTime,
        .enterGameTimes = saved.enterGameTimes,
        .ifFirstEnterScene = saved.ifFirstEnterScene,
        .isOne = saved.isOne,
        .PlayCount = saved.PlayCount,
        .isloading = saved.isloading,
        .Bag = saved.bag,
    };
}

void PlayerManager::Save2Local() const
{
    const PlayerSaveData record{
        .SaveTime = LocalTimeText(),
        .dayTime = playerData.dayTime,
        .FileVersion = PlayerData::SAVE_PROFILE_VERSION,
        .enterGameTimes = playerData.enterGameTimes,
        .bag = playerData.Bag,
        .ifFirstEnterScene = playerData.ifFirstEnterScene,
        .isOne = playerData.isOne,
        .PlayCount = playerData.PlayCount,
        .isloading = playerData.isloading,
    };
    PlayerSaveDataHandlerImpl::Instance().SaveToFile({{record}});
}

void PlayerManager::OnDayTimeChanged(int dayTime)
{
    playerData.dayTime = dayTime;
    Save2Local();
}

void PlayerManager::OnPieceCollected(int pieceId)
{
    // Nothing here looks for a duplicate: an id reported twice is in the bag twice until
    // MendProgress reduces it to one.
    playerData.Bag.BagUnitIds.push_back(pieceId);
    if (IAnalyticsModule* analytics = MonoHandle::Instance().AnalyticsModule())
        analytics->FindPuzzleItem(pieceId);
    Save2Local();
}

void PlayerManager::OnPieceUsed(int pieceId)
{
    RemoveFirst(playerData.Bag.BagUnitIds, pieceId);
    if (IAnalyticsModule* analytics = MonoHandle::Instance().AnalyticsModule())
        analytics->SetPuzzleItem(pieceId);
    Save2Local();
}

}
