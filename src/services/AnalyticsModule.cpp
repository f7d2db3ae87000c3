/*
 * Turns game events into named analytics events and passes them to the SDK. The static methods
 * build a name, LogEvent or SetUserProperty wraps it in a closure, and Send alone decides whether
 * that closure runs now, waits in the early queue or is dropped. The decision hangs on the sdk
 * state, which SetUp moves once from Unanswered to Ready or Absent. Beside this the module follows
 * the scene on show, replaces its area counter and keeps the entry times from which a stay is
 * worked out.
 */
#include "services/AnalyticsModule.h"

#include "config/DataManager.h"
#include "config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "framework/Extensions.h"
#include "framework/events/GameEvents.h"
#include "services/AnalyticsScene.h"
#include "services/promotion/CPNSData.h"

namespace confetti {
namespace {

constexpr const char* SCENE_ENTER_SUFFIX = "进入";
constexpr const char* SCENE_EXIT_SUFFIX = "退出";
constexpr const char* SCENE_STAY_EVENT = "time";
// Used as a plain prefix, without a placeholder: LogPieceEvent puts the piece's desc straight
// after it.
constexpr const char* FIND_ITEM_FORMAT = "找到";
constexpr const char* SET_ITEM_FORMAT = "放置";
constexpr const char* REWARD_AD_SHOW_EVENT = "{0}激励视频的点击次数";
constexpr const char* REWARD_AD_GET_EVENT = "{0}激励视频的看完次数";
constexpr const char* ROLE_CLICK_EVENT = "{0}的点击次数";
constexpr const char* PUZZLE_ITEM_TIP = "提示界面提示按钮_{0}";
constexpr const char* INNER_AD_CLICK_EVENT = "点击广告-";

// Reward adverts are counted in these scenes only; an id such as AnalyticsScene::Hotel logs
// nothing.
constexpr int RewardAdSceneIds[] = {AnalyticsScene::Lawn, AnalyticsScene::Seashore};

void LogPieceEvent(const char* prefix, int pieceId)
{
    // An id that the tables do not know gives null and is not logged.
    if (const puzzlePropItem* piece = DataManager::Instance().GetPuzzlePropItemByID(pieceId))
        AnalyticsModule::LogEvent(prefix + piece->desc);
}

void LogRewardAdEvent(const char* format, int sceneId)
{
    if (!Contains(RewardAdSceneIds, sceneId))
        return;
    // The format is chosen at run time, so fmt cannot check it while compiling; each one passed
    // here must hold no placeholder but {0}, which takes the scene's name.
    if (const tamuSceneItem* scene = DataManager::Instance().GetTamuSceneItemByID(sceneId))
        AnalyticsModule::LogEvent(fmt::format(fmt::runtime(format), scene->sceneName));
}

}

AnalyticsModule& AnalyticsModule::Instance()
{
    return Engine::System<AnalyticsModule>();
}

void AnalyticsModule::Start()
{
    Listen(EGameEvent::ON_SCENE_LOAD_FINISH, this, &AnalyticsModule::OnSceneShown);
    CPNSData::Instance().OnLogEvent.Add(this, [](const std::string& name) { LogEvent(name); });
    StartRoutine(this, SetUp());
}

Routine AnalyticsModule::SetUp()
{
    // The state is still Unanswered during this frame, so whatever is logged meanwhile goes into
    // the queue.
    co_await NextFrame();
    IAnalyticsSdk* found = Engine::Find<IAnalyticsSdk>();
    if (!found) {
        // Absent makes Send drop all that follows, and the queue is emptied because nothing will
        // ever send it.
        sdk = Sdk::Absent;
        early.clear();
        co_return;
    }
    found->CheckDependencies([this](int status) {
        const bool ready = status == IAnalyticsSdk::Available;
        // Set before the queue is sent, so an event logged during the sending goes straight to the
        // SDK and is not added to a queue that nobody empties again.
        sdk = ready ? Sdk::Ready : Sdk::Absent;
        if (!ready) {
            early.clear();
            return Log::Warning("analytics are not available: status {}", status);
        }
        IAnalyticsSdk& analytics = *Engine::Find<IAnalyticsSdk>();
        // The exchange leaves the member empty and the loop walks the old contents, oldest first.
        for (const auto& send : std::exchange(early, {}))
            send(analytics);
    });
}

void AnalyticsModule::Send(std::function<void(IAnalyticsSdk&)> send)
{
    AnalyticsModule& module = Instance();
    // Before the answer the first 64 are kept; a 65th finds the queue full and is dropped, so the
    // earliest events survive. In the Absent state neither branch applies.
    if (module.sdk == Sdk::Ready)
        send(*Engine::Find<IAnalyticsSdk>());
    else if (module.sdk == Sdk::Unanswered && module.early.size() < MostEarly)
        module.early.push_back(std::move(send));
}

void AnalyticsModule::OnSceneShown(int sceneId)
{
    currentSceneId = sceneId;
    // The old counter goes before the new one comes, so two scenes are not counted at once.
    // CreateFor gives null for a scene without areas, and then there is no counter.
    DestroyObj(areaCounter);
    areaCounter = AnalyticsScene::CreateFor(sceneId);
}

void AnalyticsModule::LogEvent(std::string_view eventName)
{
    // The closure may run long after this call, when the view's text could be gone, so it owns a
    // copy.
    Send([name = std::string(eventName)](IAnalyticsSdk& analytics) {
        Log::Debug("{}", name);
        analytics.LogEvent(name, {});
    });
}

void AnalyticsModule::LogEvent(std::string_view eventName, std::string_view parameterName, float parameterValue)
{
    Send([name = std::string(eventName), parameter = std::string(parameterName),
          parameterValue](IAnalyticsSdk& analytics) {
        Log::Debug("{0} {1} {2}", name, parameter, parameterValue);
        analytics.LogEvent(name, {{parameter, static_cast<double>(parameterValue)}});
    });
}

void AnalyticsModule::SetUserProperty(std::string_view name, std::string_view value)
{
    Send([name = std::string(name), value = std::string(value)](IAnalyticsSdk& analytics) {
        Log::Debug("{} {}", name, value);
        analytics.SetUserProperty(name, value);
    });
}

void AnalyticsModule::EnterScene(const std::string& sceneName)
{
    // Entering again without an exit overwrites the time, and the stay counts from the later
    // entry.
    Instance().SceneStayDict[sceneName] = Time::Now();
    LogEvent(sceneName + SCENE_ENTER_SUFFIX);
}

void AnalyticsModule::ExitScene(const std::string& sceneName)
{
    // Extracting removes the entry, so a second exit without a new entry logs nothing.
    const auto stay = Instance().SceneStayDict.extract(sceneName);
    if (!stay)
        return;
    // Worked out now, not when sent, so waiting in the queue does not lengthen it: entered at 100
    // and left at 142.5 gives 42.5.
    LogEvent(sceneName, SCENE_STAY_EVENT, static_cast<float>(Time::Now() - stay.mapped()));
    LogEvent(sceneName + SCENE_EXIT_SUFFIX);
}

void AnalyticsModule::FindPuzzleItem(int pieceId)
{
    LogPieceEvent(FIND_ITEM_FORMAT, pieceId);
}

void AnalyticsModule::SetPuzzleItem(int pieceId)
{
    LogPieceEvent(SET_ITEM_FORMAT, pieceId);
}

void AnalyticsModule::PuzzleItemTipTimes(std::string_view itemName)
{
    LogEvent(fmt::format(PUZZLE_ITEM_TIP, itemName));
}

void AnalyticsModule::RoleClickTimes(int roleId)
{
    const tamuRoleItem* role = DataManager::Instance().GetTamuRoleItemByID(roleId);
    // An unknown id gives null and is skipped, as is a role whose isRealRole is not 1.
    if (role && role->isRealRole == 1)
        LogEvent(fmt::format(ROLE_CLICK_EVENT, role->name));
}

void AnalyticsModule::RewardAdShowTimes(int sceneId)
{
    LogRewardAdEvent(REWARD_AD_SHOW_EVENT, sceneId);
}

void AnalyticsModule::RewardAdFinishTimes(int sceneId)
{
    LogRewardAdEvent(REWARD_AD_GET_EVENT, sceneId);
}

void AnalyticsModule::InnerAdClickTimes()
{
    LogEvent(INNER_AD_CLICK_EVENT + Settings::Get().firstGameChineseTitle);
}

void AnalyticsModule::InnerAdClickTimes1()
{
    LogEvent(INNER_AD_CLICK_EVENT + Settings::Get().secondGameChineseTitle);
}

}
