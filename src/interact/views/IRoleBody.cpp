/*
 * Finds the parts of a doll or mannequin by their node paths and numbers them from back to front.
 * The reorder callbacks let worn things be laid in between: each takes the last order used and
 * returns its own last one.
 */
#include "interact/views/IRoleBody.h"

namespace confetti {

RoleBodyPart::RoleBodyPart(Node* root)
    : root(root), skin(root->Find<SpriteRenderer>("unit")),
      clothes(root->Need("unit/clothes")->GetOrAdd<SpriteRenderer>())
{
}

int RoleBodyPart::ReOrder(int baseOrder) const
{
    // One number is skipped: from base 10 the skin gets 12 and the clothes 13, or the clothes 12
    // if there is no skin.
    int order = baseOrder + 1;
    if (skin)
        skin->SetSortingOrder(++order);
    clothes->SetSortingOrder(++order);
    return order;
}

IRoleBody::IRoleBody(Node* roleRoot)
    : StoredRoot(roleRoot->Need("storedRoot")), HeadwearRoot(roleRoot->Find("bodyRoot/head/clothes"))
{
    StoredRoot->SetActive(false);
    ColliderTypeDict.emplace_back(roleRoot->Need<Collider2D>("collider"), EBodyColliderType::WholeBody);
    // By default a slot lays nothing and returns its base. This also keeps ReOrder from calling an
    // empty std::function, which would throw.
    ForeHeadwearReorderAct = BackHeadwearReorderAct = LeftHandheldReorderAct =
        RightHandheldReorderAct = [](int baseOrder) { return baseOrder; };
}

EBodyColliderType IRoleBody::PartOf(const Collider2D* collider) const
{
    // The null check keeps a null collider from matching an entry whose own collider is gone.
    for (const auto& [own, part] : ColliderTypeDict)
        if (collider && own == collider)
            return part;
    return EBodyColliderType::Invalid;
}

FakeRoleBody::FakeRoleBody(Node* roleRoot, bool hasHead, bool hasBody) : IRoleBody(roleRoot)
{
    if (hasHead)
        head = roleRoot->Need("bodyRoot/head");
    if (hasBody)
        Body.emplace(roleRoot->Need("bodyRoot/body/body"));
}

int FakeRoleBody::ReOrder(int baseOrder)
{
    int order = BackHeadwearReorderAct(baseOrder + 1);
    if (Body)
        order = Body->ReOrder(order);
    // From base 10, with no head-wear and a full body, the skin gets 13, the clothes 14 and the
    // face 16.
    if (auto* face = head ? head->Find<SpriteRenderer>("unit") : nullptr)
        face->SetSortingOrder(order += 2);
    return ForeHeadwearReorderAct(order);
}

void FakeRoleBody::SetBodyClothesExtraMask(SpritePtr mask)
{
    if (Body)
        Body->clothes->extraMask = std::move(mask);
}

}
