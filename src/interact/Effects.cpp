/*
 * Plays short effects by cloning a template node, sorting it over the current scene and destroying
 * it after a set time. MakeEffect does the shared work and leaves the copy inactive, so that its
 * caller can finish the setup before switching it on. Food smoke also runs a routine on its own
 * node, which trails the unit for the first part of that time.
 */
#include "interact/Effects.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "interact/AbsTamuScene.h"
#include "interact/TamuInteractManager.h"

#include <algorithm>

namespace confetti {
namespace {

/// The effect is played at a doll's feet, and belongs around its middle.
constexpr Vec2 ClothesEffOffset{0, 1.5f};
// Together these are the smoke's lifetime: it follows for 3 seconds, then stops emitting, and the
// particles already out have 3 more to fade before the node goes.
constexpr float FoodSmokeStayDuration = 3;
constexpr float FoodSmokeStopDuration = 3;

int SceneTop()
{
    const AbsTamuScene* scene = Interact().CurScene();
    return scene ? scene->RenderOrder().OrderMax : 0;
}

/// An inactive copy of a template of the world's root, which is gone after that time.
Node* MakeEffect(const char* name, Vec2 position, float scale, int firstOrder, float seconds)
{
    Node* effect = Interact().TamuRoot()->Need(name)->Clone();
    effect->SetXY(position);
    effect->SetLocalScale(Vec3(scale));
    // Consecutive orders keep the parts stacked in the order found: three parts from 200 get 200,
    // 201 and 202. Those that would pass the highest order share it.
    int order = firstOrder;
    for (Sorted* sorted : effect->GetAllInChildren<Sorted>())
        sorted->SetSortingOrder(std::min(order++, AbsTamuScene::HighestSortingOrder));
    After(effect, seconds, [effect] { effect->Destroy(); });
    return effect;
}

// The Ref is passed by value so that it lives in the routine's frame and can be tested after each
// wait.
Routine FollowAndFade(Node* smoke, Ref<Node> food)
{
    for (int step = 0; step < Time::StepsIn(FoodSmokeStayDuration); ++step) {
        co_await NextFrame();
        // The food may be gone before the smoke is; the smoke then stays at its last position.
        if (food)
            smoke->SetXY(food->Position());
    }
    for (ParticleSystem* particles : smoke->GetAllInChildren<ParticleSystem>())
        particles->Stop();
}

}

void PlaySmokeEffAtPos(Vec2 position, float scale)
{
    MakeEffect("smoke_eff", position, scale, SceneTop(), 1)->SetActive(true);
}

void PlayStarEffAtPos(Vec2 position, float scale)
{
    MakeEffect("star_eff", position, scale, SceneTop(), 1)->SetActive(true);
}

void PlayFlareEffAtPos(Vec2 position, float scale)
{
    MakeEffect("flare_eff", position, scale, SceneTop(), 10)->SetActive(true);
}

void PlayExplodeEffAtPos(Vec2 position, std::optional<Color> color, float scale)
{
    Node* effect = MakeEffect("explode_eff", position, scale, SceneTop(), 1);
    // The colour is set before activation so that the first particles have it. Without one, the
    // template's own colour stays.
    if (auto* particles = effect->Get<ParticleSystem>(); particles && color)
        particles->SetStartColor(*color);
    effect->SetActive(true);
}

void PlayWaterSplashAtPos(Vec2 position, float scale)
{
    MakeEffect("splash_eff", position, scale, SceneTop(), 2)->SetActive(true);
}

void PlayClothesEffAtPos(Vec2 position, float scale)
{
    MakeEffect("clothes_eff", position + ClothesEffOffset, scale, SceneTop() + 1, 2)->SetActive(true);
}

void PlayFoodSmoke(const ITamuUnit& unit, float scale)
{
    // Ten times the scene's top: 300 gives 3000, while 4000 would give 40000 and is held at 32767.
    Node* smoke = MakeEffect("food_smoke", unit.TrsTamu()->Position(), scale, 10 * SceneTop(),
                             FoodSmokeStayDuration + FoodSmokeStopDuration);
    smoke->SetActive(true);
    StartRoutine(smoke, FollowAndFade(smoke, unit.TrsTamu()));
}

}
