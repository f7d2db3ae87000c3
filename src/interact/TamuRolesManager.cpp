/*
 * Reuses the unit that was last released for a role's unit row, and builds one without a scene if
 * there is none.
 */
#include "interact/TamuRolesManager.h"

#include "config/DataManager.h"
#include "engine/core/Engine.h"
#include "interact/TamuInteractUtils.h"

namespace confetti {

TamuRolesManager::TamuRolesManager() : RolePoolRoot(Node::Create("RolePoolRoot"))
{
    RolePoolRoot->SetPosition(Vec3(1000));
    RolePoolRoot->SetActive(false);
}

TamuRolesManager& TamuRolesManager::Instance()
{
    return Engine::System<TamuRolesManager>();
}

ITamuUnit* TamuRolesManager::GetRolesFromPool(int roleId)
{
    const tamuRoleItem* role = DataManager::Instance().GetTamuRoleItemByID(roleId);
    if (!role)
        return nullptr;
    // An id that was not seen before gets an empty entry here, which reads as null and leads to a
    // new unit.
    ITamuUnit* pooled = AllTamuRoles[role->tamuUnitId];
    return pooled ? pooled : TamuInteractUtils::MakeUnit(role->tamuUnitId, nullptr);
}

void TamuRolesManager::RelesaeRoleToPool(ITamuUnit& role)
{
    AllTamuRoles[role.UnitId()] = &role.Outermost();
    role.TrsTamu()->SetParent(RolePoolRoot);
}

}
