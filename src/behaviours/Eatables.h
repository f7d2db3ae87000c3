#pragma once

#include "interact/TamuBehaviourDecoratorBase.h"

namespace confetti {

class SpriteRenderer;

/// Makes a unit food, which a doll eats and the grill browns.
class TamuEatableDecoratorBase : public TamuBehaviourDecoratorBase {
public:
    explicit TamuEatableDecoratorBase(BehaviourArgs& args);

    bool IfGrilled() const { return grilled; }

    const EEatType EatType;

protected:
    void ResetGrilledState();

private:
    void FoodBeenGrilledHandle();

    std::vector<Ref<SpriteRenderer>> allSprites;
    bool grilled = false;
};

/// Once eaten, it is rolled back.
class TamuEatableNormal final : public TamuEatableDecoratorBase {
public:
    using TamuEatableDecoratorBase::TamuEatableDecoratorBase;

private:
    void AddEvent() override;
};

/// Once eaten, it stays where it is. Any meal takes the grill's colour off it.
class TamuEatableWithNothing final : public TamuEatableDecoratorBase {
public:
    using TamuEatableDecoratorBase::TamuEatableDecoratorBase;

private:
    void AddEvent() override;
};

/// The base of a kind of behaviour that has no class yet.
class TamuGenerateBehaviourDecoratorBase : public TamuBehaviourDecoratorBase {
public:
    using TamuBehaviourDecoratorBase::TamuBehaviourDecoratorBase;

    const EGenerateType GenerateType = TypeOf<EGenerateType>(BehaviourId);
};

}
