#pragma once

#include "config/Rows.h"

namespace confetti {

enum class EResultKind { Invalid = 0, Default = 1, Create = 2, Dispose = 3 };
enum class EResDefaultType { Invalid = 0, Nothing = 1 };
enum class EResCreateType { Invalid = 0, Create_N_Units = 1, Create_by_Unit = 2 };
enum class EResDisposeType { Invalid = 0, Dispose_N_Units = 1 };

/// What a behaviour's row says that it produces: nothing, new units, or the end of some. No behaviour acts on it.
/// The id is kind * 10000 + type * 100 + n.
struct BehaviourResult {
    explicit BehaviourResult(int resultId);

    int BReusltId;
    EResultKind kind;
    /// Of the enumeration of its kind.
    int type;
    /// The row of its kind; the other is null.
    const tamuCreateBResultItem* CreateBResCfg = nullptr;
    const tamuDisposeBResultItem* DisposeBResCfg = nullptr;
};

}
