/*
 * Answers ROLLBACK_TARGET_UNIT by sending a unit to its home holder or by disposing of it. The
 * home is whatever holder RECORD_ROLLBACK_HOLDER_DATA named last, so that event has to come first.
 */
#include "behaviours/Rollbacks.h"

namespace confetti {

TamuRollbackDecoratorBase::TamuRollbackDecoratorBase(BehaviourArgs& args)
    : TamuBehaviourDecoratorBase(args), RollbackType(TypeOf<ERollbackType>(BehaviourId))
{
    OnOwn(EGameEvent::ROLLBACK_TARGET_UNIT, &TamuRollbackDecoratorBase::RollbackTargetUnitHandle);
}

TamuRollbackHolder::TamuRollbackHolder(BehaviourArgs& args) : TamuRollbackDecoratorBase(args)
{
    OnOwn(EGameEvent::RECORD_ROLLBACK_HOLDER_DATA, [this](TamuIndex holder) { RollbackHolderInd = holder; });
}

void TamuRollbackHolder::RollbackTargetUnitHandle()
{
    Dispatch(EGameEvent::HOLDER_ROLLBACK_INIT_PLACER, {RollbackHolderInd, &Outermost(), std::nullopt});
}

void TamuRollbackDefault::RollbackTargetUnitHandle()
{
    // Looked up at the time of the rollback, so a holder that has gone since counts as no home.
    if (Interact().FindUnit(RollbackHolderInd))
        TamuRollbackHolder::RollbackTargetUnitHandle();
    else
        Interact().DisposeUnit(UnitIndex());
}

}
