/*
 * Splits a result id and looks up the row of its kind: 20103 is kind 2, Create, and type 1,
 * Create_N_Units.
 */
#include "interact/BehaviourResult.h"

#include "config/DataManager.h"
#include "engine/core/Log.h"
#include "interact/BehaviourTypes.h"

namespace confetti {

BehaviourResult::BehaviourResult(int resultId)
    : BReusltId(resultId), kind(static_cast<EResultKind>(resultId / 10000)), type(TypeOf(resultId))
{
    const DataManager& tables = DataManager::Instance();
    // A default result and an unknown kind both leave the two row pointers null, but only the
    // unknown kind is logged.
    if (kind == EResultKind::Create)
        CreateBResCfg = tables.GetTamuCreateBResultItemByID(resultId);
    else if (kind == EResultKind::Dispose)
        DisposeBResCfg = tables.GetTamuDisposeBResultItemByID(resultId);
    else if (kind == EResultKind::Default)
        tables.GetTamuDefaultBResultItemByID(resultId);
    else
        Log::Error("the behaviour result {} is of no known kind", resultId);
}

}
