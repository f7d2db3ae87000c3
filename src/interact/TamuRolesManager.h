#pragma once

#include "interact/ITamuUnit.h"

#include <map>

namespace confetti {

/// Keeps the dolls that are neither in a scene nor in the strip, dressed as they were left.
class TamuRolesManager {
public:
    TamuRolesManager();
    static TamuRolesManager& Instance();

    /// The doll of that role that was once released to the pool, or else a new one, which is in no scene.
    ITamuUnit* GetRolesFromPool(int roleId);
    void RelesaeRoleToPool(ITamuUnit& role);

private:
    Ref<Node> RolePoolRoot;
    /// By the id of their unit's row.
    std::map<int, Ref<ITamuUnit>> AllTamuRoles;
};

}
