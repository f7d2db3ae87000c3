/*
 * Tints a unit's sprites over one second when it is grilled, and restores them once it is eaten.
 * The grilled flag guards both ways: a second grilling changes nothing, and neither does a reset
 * of food that was never grilled.
 */
#include "behaviours/Eatables.h"

#include "engine/animation/Tween.h"
#include "engine/render/Renderer.h"

namespace confetti {
namespace {

constexpr Color GrilledColor{1, 158 / 255.0f, 158 / 255.0f, 1};
constexpr Color NormalColor{1};
constexpr float GrilledDuration = 1;

}

TamuEatableDecoratorBase::TamuEatableDecoratorBase(BehaviourArgs& args)
    : TamuBehaviourDecoratorBase(args), EatType(TypeOf<EEatType>(BehaviourId))
{
    OnOwn(EGameEvent::FOOD_BEEN_GRILLED, &TamuEatableDecoratorBase::FoodBeenGrilledHandle);
}

void TamuEatableDecoratorBase::FoodBeenGrilledHandle()
{
    if (std::exchange(grilled, true))
        return;
    // Gathered at the first grilling and kept for later ones. Sprites that are not running at that
    // moment are left out.
    if (allSprites.empty())
        for (SpriteRenderer* sprite : TrsTamu()->GetAllInChildren<SpriteRenderer>())
            if (sprite->IsRunning())
                allSprites.push_back(sprite);
    for (SpriteRenderer* sprite : allSprites)
        ColorTo(this, sprite, GrilledColor, GrilledDuration);
}

void TamuEatableDecoratorBase::ResetGrilledState()
{
    if (!std::exchange(grilled, false))
        return;
    // Comes before the colours are restored, or a tint still under way would go on over them.
    KillTweensOf(this);
    for (SpriteRenderer* sprite : allSprites)
        if (sprite)
            sprite->color = NormalColor;
}

void TamuEatableNormal::AddEvent()
{
    OnOwn(EGameEvent::TRIGGER_UNIT_BEEN_EATEN, [this] {
        ResetGrilledState();
        Dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, UnitIndex());
    });
}

void TamuEatableWithNothing::AddEvent()
{
    Listen(EGameEvent::TRIGGER_UNIT_BEEN_EATEN, this, [this] { ResetGrilledState(); });
}

}
