#pragma once

#include "interact/TamuBehaviourDecoratorBase.h"

namespace confetti {

class TamuDropperCatcherBehaviourDecoratorBase;

/// Lets a unit that no holder took fall onto the nearest catcher.
class TamuDropperDecorator : public TamuBehaviourDecoratorBase {
public:
    using Catcher = TamuDropperCatcherBehaviourDecoratorBase;

    explicit TamuDropperDecorator(BehaviourArgs& args);

    /// What it lies on, or is falling onto.
    Catcher* DropperCatcher() const { return catcher; }
    /// For the catcher, which keeps its contents in step with this.
    void SetCatcher(Catcher* newCatcher);
    ITamuUnit* Carrier() const override;

    const EDropperType DropType;

protected:
    /// Null if there is nothing to land on, and then it stays where it is.
    virtual Catcher* FindAValidDropperCatcher() const;
    virtual void OnDropOverHandle() {}
    void Dispose() override { LeaveCatcher(); }

private:
    void UnitPlaceFailedTryToDropHandle();
    void LeaveCatcher();

    Ref<Catcher> catcher;
};

using TamuDropperNormal = TamuDropperDecorator;
using TamuDropperClothes = TamuDropperDecorator;
using TamuDropperHeadwear = TamuDropperDecorator;

/// A balloon that is afloat rises to the scene's balloon catcher.
class TamuDropperBalloon final : public TamuDropperDecorator {
public:
    using TamuDropperDecorator::TamuDropperDecorator;

private:
    Catcher* FindAValidDropperCatcher() const override;
};

/// When its scene is left, a doll notes where it lay and goes back to the strip.
class TamuDropperRole final : public TamuDropperDecorator {
public:
    using TamuDropperDecorator::TamuDropperDecorator;

private:
    void AddEvent() override;
    void OnSceneHideHandle(int hiddenSceneId, int nextSceneId);
};

}
