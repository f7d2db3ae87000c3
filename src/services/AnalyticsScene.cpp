/*
 * Turns clicks on numbered areas of a scene into analytics events. CreateFor picks the counter
 * type for a scene and puts it on a new node; while enabled, that counter listens for
 * TAMUSCENE_AREA_CLICK and calls the helper that stands at the area's index.
 */
#include "services/AnalyticsScene.h"

#include "engine/core/Node.h"
#include "framework/events/GameEvents.h"
#include "services/AnalyticsModule.h"

namespace confetti {
namespace {

/// Has one helper for each area, in the order of the areas.
template <void (*... Helpers)()>
class AreaCounter final : public AnalyticsScene {
    void SceneClickHandle(int area) override
    {
        constexpr void (*helpers[])() = {Helpers...};
        // An area without a helper is ignored. The lawn has three: area 2 counts the food table,
        // area 3 nothing. In the make-up room areas 0 and 1 share one helper, so the order of the
        // list has to follow the areas even where a helper repeats.
        if (area >= 0 && area < std::ssize(helpers))
            helpers[area]();
    }
};

using Analytics_Lawn = AreaCounter<AnalyticsModule::Grass_DessertTableTimes, AnalyticsModule::Grass_DrinkTableTimes,
                                   AnalyticsModule::Grass_FoodTableTimes>;
using Analytics_Readyroom = AreaCounter<AnalyticsModule::Readyroom_CarPlayTimes>;
using Analytics_Hotel = AreaCounter<AnalyticsModule::Hotel_BathAreaTimes>;
using Analytics_Makeuproom = AreaCounter<AnalyticsModule::Makeup_DressAreaTimes, AnalyticsModule::Makeup_DressAreaTimes,
                                         AnalyticsModule::Makeup_PlatAreaTimes, AnalyticsModule::Makeup_GiftAreaTimes>;
using Analytic_Seashore = AreaCounter<AnalyticsModule::Beach_DrinkTableTimes, AnalyticsModule::Beach_PlatformClickTimes,
                                      AnalyticsModule::Beach_ToastShelfTimes>;

// Hands back the node, not the component, as the node is what AnalyticsModule keeps and destroys
// at the next scene.
template <class Counter>
Node* Create()
{
    return Node::Create("AnalyticsScene")->Add<Counter>()->GetNode();
}

}

Node* AnalyticsScene::CreateFor(int sceneId)
{
    switch (sceneId) {
    case Lawn:
        return Create<Analytics_Lawn>();
    case Readyroom:
        return Create<Analytics_Readyroom>();
    case Hotel:
        return Create<Analytics_Hotel>();
    case Makeuproom:
        return Create<Analytics_Makeuproom>();
    case Seashore:
        return Create<Analytic_Seashore>();
    default:
        return nullptr;
    }
}

void AnalyticsScene::OnEnable()
{
    Listen(ZQGameEvent::TAMUSCENE_AREA_CLICK, this, [this](int sceneId, int area) {
        // The event carries its own scene id; a click from a scene other than the current one
        // would otherwise be counted under this scene's areas.
        if (sceneId == AnalyticsModule::Instance().CurrentSceneId())
            SceneClickHandle(area);
    });
}

void AnalyticsScene::OnDisable()
{
    StopListening(this);
}

}
