#pragma once

#include "engine/core/Routine.h"
#include "framework/GameWiring.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace confetti {

class IAnalyticsSdk;
class Node;

/// Counts what the player does. Any of these may be called at any time: what comes before the analytics SDK has said
/// that it is ready is kept, up to a bound, and sent in order once it has; without the SDK it is dropped. Their names
/// are what the backend knows them by: do not translate them.
class AnalyticsModule final : public IAnalyticsModule {
public:
    static AnalyticsModule& Instance();

    void Start() override;
    void FindPuzzleItem(int pieceId) override;
    void SetPuzzleItem(int pieceId) override;

    /// The scene that was last shown; 0 before the first.
    int CurrentSceneId() const { return currentSceneId; }

    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, std::string_view parameterName, float parameterValue);
    static void SetUserProperty(std::string_view name, std::string_view value);

    static void EnterScene(const std::string& sceneName);
    /// Also tells how long the stay was. Nothing for a scene that was not entered.
    static void ExitScene(const std::string& sceneName);

    static void PuzzleItemTipTimes(std::string_view itemName);
    /// Counts dolls, but not mannequins.
    static void RoleClickTimes(int roleId);
    static void RewardAdShowTimes(int sceneId);
    static void RewardAdFinishTimes(int sceneId);
    static void InnerAdClickTimes();
    static void InnerAdClickTimes1();

    static void LogEnterGameTimes() { LogEvent("开始游戏点击次数"); }
    static void EnterRingMaker() { LogEvent("制作戒指游戏进入次数"); }
    static void UnlockWeddingDress() { LogEvent("获得最后婚纱次数"); }
    static void InnerAdCloseTimes() { LogEvent("内置广告-关闭广告"); }

    static void Grass_PhotographTimes() { LogEvent("草坪点击拍照的次数"); }
    static void Grass_DessertTableTimes() { LogEvent("草坪甜品台区域的点击次数"); }
    static void Grass_DrinkTableTimes() { LogEvent("草坪饮料桌区域的点击次数"); }
    static void Grass_FoodTableTimes() { LogEvent("草坪餐桌区域的点击次数"); }
    static void Readyroom_WhacamolePlayTimes() { LogEvent("准备室打地鼠的游戏次数"); }
    static void Readyroom_CarPlayTimes() { LogEvent("准备室白车的点击次数"); }
    static void Readyroom_FlowerPlayTimes() { LogEvent("准备室合成花束的次数"); }
    static void Beach_BalloonMakeTimes() { LogEvent("海滩充气球的次数"); }
    static void Beach_DrinkTableTimes() { LogEvent("海滩饮料桌的点击次数"); }
    static void Beach_PlatformClickTimes() { LogEvent("海滩舞台区域点击次数"); }
    static void Beach_ToastShelfTimes() { LogEvent("海滩烧烤架的点击次数"); }
    static void Makeup_DressAreaTimes() { LogEvent("化妆室换装区的点击次数"); }
    static void Makeup_PlatAreaTimes() { LogEvent("化妆室化妆台区域的点击次数"); }
    static void Makeup_GiftAreaTimes() { LogEvent("化妆室礼物盒区域的点击次数"); }
    static void Hotel_FloweringTimes() { LogEvent("酒店浇花的次数"); }
    static void Hotel_BathAreaTimes() { LogEvent("酒店泡澡区的次数"); }
    static void Hotel_BedDrawerTimes() { LogEvent("酒店床底抽屉的点击次数"); }

    /// The most that is kept before the SDK has answered; the first steps of a start send a handful.
    static constexpr std::size_t MostEarly = 64;

private:
    enum class Sdk { Unanswered, Ready, Absent };

    Routine SetUp();
    void OnSceneShown(int sceneId);
    /// Sends it now, keeps it until the SDK has answered, or drops it.
    static void Send(std::function<void(IAnalyticsSdk&)> send);

    Sdk sdk = Sdk::Unanswered;
    std::vector<std::function<void(IAnalyticsSdk&)>> early;
    /// When each scene that the player is in was entered.
    std::map<std::string, double> SceneStayDict;
    int currentSceneId = 0;
    /// Carries the current scene's AnalyticsScene.
    Ref<Node> areaCounter;
};

}
