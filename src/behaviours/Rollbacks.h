#pragma once

#include "interact/TamuBehaviourDecoratorBase.h"

namespace confetti {

/// Says what becomes of a unit that is used up: eaten, burst or mixed.
class TamuRollbackDecoratorBase : public TamuBehaviourDecoratorBase {
public:
    explicit TamuRollbackDecoratorBase(BehaviourArgs& args);

    const ERollbackType RollbackType;

protected:
    virtual void RollbackTargetUnitHandle() = 0;
};

/// It is gone for good.
class TamuRollbackDispose final : public TamuRollbackDecoratorBase {
public:
    using TamuRollbackDecoratorBase::TamuRollbackDecoratorBase;

private:
    void RollbackTargetUnitHandle() override { Interact().DisposeUnit(UnitIndex()); }
};

/// It comes back on the holder that it started on.
class TamuRollbackHolder : public TamuRollbackDecoratorBase {
public:
    explicit TamuRollbackHolder(BehaviourArgs& args);

protected:
    void RollbackTargetUnitHandle() override;

    TamuIndex RollbackHolderInd;
};

/// It comes back if it has a home, and is gone if not.
class TamuRollbackDefault final : public TamuRollbackHolder {
public:
    using TamuRollbackHolder::TamuRollbackHolder;

private:
    void RollbackTargetUnitHandle() override;
};

}
