/*
 * Works out how dark the scene's overlay is from the lights that the row lists. Init reads the
 * shares, then the lights' first reports are gathered until all have come, and only then added up.
 * After that each switched lamp or change of daytime shifts the alpha by its own share.
 */
#include "props/common/LightCtrlReceiver_CB.h"

#include "engine/core/Log.h"
#include "framework/Extensions.h"
#include "framework/saves/PlayerManager.h"
#include "interact/AbsTamuScene.h"

namespace confetti {

void LightCtrlReceiver_CB::AddEvent()
{
    Listen(EGameEvent::INIT_LIGHT_STATE, this, &LightCtrlReceiver_CB::InitLightHandle);
    Listen(EGameEvent::UPDATE_SCENE_LIGHT_INTENSITY, this, &LightCtrlReceiver_CB::LampSwitchedHandle);
    Listen(EGameEvent::UPDATE_DAYTIME_LIGHT_INTENSITY, this, &LightCtrlReceiver_CB::DaytimeChangedHandle);
}

/// Each entry of the row is "unit id:share".
void LightCtrlReceiver_CB::Init()
{
    for (const std::string& entry : CustomBehaviourCfg.relatedStrVals) {
        const std::vector<std::string_view> parts = Split(entry, ':');
        const int ratio = ParseInt(parts.back());
        // Entries without a positive share and repeated ids are left out, so the total matches the
        // shares that are kept.
        if (ratio > 0 && TriggerRatioDict.emplace(ParseInt(parts.front()), ratio).second)
            totalRatio += ratio;
    }
    spLight->color.a = MinLightIntensity;
}

void LightCtrlReceiver_CB::InitLightHandle(const ITamuUnit* source, bool lit, bool isDaylight)
{
    const int id = source->UnitId();
    const bool heard = std::ranges::any_of(InitLights, [id](const auto& light) { return light.first == id; });
    if (heard || !TriggerRatioDict.contains(id))
        return;
    // The daytime event names no source, so the lights it concerns are remembered here.
    if (isDaylight)
        DaytimeTriggerList.push_back(id);
    InitLights.emplace_back(id, lit);

    if (InitLights.size() == TriggerRatioDict.size()) {
        // The sum starts from full darkness, and each light that starts lit takes its share away.
        spLight->color.a = MinLightIntensity;
        for (const auto& [sourceId, startsLit] : InitLights)
            Shift(sourceId, startsLit);
        Log::Debug("初始化灯光 {}", LightIntensity());
    }
}

void LightCtrlReceiver_CB::LampSwitchedHandle(TamuIndex lamp, bool lit)
{
    // The event carries the unit's index, while the shares go by unit id.
    const ITamuUnit* source = UnitInScene() ? UnitInScene()->SceneUnitDict.Find(lamp) : nullptr;
    if (!source || !TriggerRatioDict.contains(source->UnitId()))
        return;
    Shift(source->UnitId(), lit);
    Log::Debug("update light intensity {}", LightIntensity());
}

void LightCtrlReceiver_CB::DaytimeChangedHandle()
{
    for (const int id : DaytimeTriggerList)
        Shift(id, Player().IsDay());
}

void LightCtrlReceiver_CB::Shift(int sourceId, bool lit)
{
    // With shares of 1 and 3 the total is 4, so the second light is worth 0.25 * 3 / 4 = 0.1875 of
    // alpha.
    const float share =
        MinLightIntensity * static_cast<float>(TriggerRatioDict.at(sourceId)) / static_cast<float>(totalRatio);
    // The value is darkness, so MaxLightIntensity, 0, is the lower bound and MinLightIntensity,
    // 0.25, the upper.
    spLight->color.a = std::clamp(LightIntensity() + (lit ? -share : share), MaxLightIntensity, MinLightIntensity);
}

}
