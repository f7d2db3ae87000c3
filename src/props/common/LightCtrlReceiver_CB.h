#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/render/Renderer.h"

namespace confetti {

/// The darkness: a picture over the whole scene, which each light that its row lists thins by that light's share.
///
/// It has to be built before those lights, to hear how they start. It adds them up in the order in which they are
/// built, and gets no darker than its darkest on the way, so each counts in full only if the unlit lamps come first,
/// then the sun, and then the lit lamps.
class LightCtrlReceiver_CB final : public TamuCustomDecoratorBase {
public:
    static constexpr float MinLightIntensity = 0.25f;
    static constexpr float MaxLightIntensity = 0;

    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

    /// The picture's alpha.
    float LightIntensity() const { return spLight->color.a; }

private:
    void AddEvent() override;
    void Init() override;

    void InitLightHandle(const ITamuUnit* source, bool lit, bool isDaylight);
    void LampSwitchedHandle(TamuIndex lamp, bool lit);
    void DaytimeChangedHandle();
    void Shift(int sourceId, bool lit);

    const Ref<SpriteRenderer> spLight = Need<SpriteRenderer>();
    /// Each light's share, by its unit id.
    std::map<int, int> TriggerRatioDict;
    int totalRatio = 0;
    std::vector<std::pair<int, bool>> InitLights;
    std::vector<int> DaytimeTriggerList;
};

}
