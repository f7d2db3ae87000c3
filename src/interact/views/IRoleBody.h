#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "interact/views/AbsTamuView.h"

namespace confetti {

/// Where on a doll something was let go.
enum class EBodyColliderType : int { Invalid = 0, Mouse = 1, LeftHand = 2, RightHand = 3, WholeBody = 4 };

/// The trunk or a limb: its skin, and the piece of an outfit that is drawn over it.
struct RoleBodyPart {
    explicit RoleBodyPart(Node* root);
    /// Answers the last order used.
    int ReOrder(int baseOrder) const;

    Ref<Node> root;
    Ref<SpriteRenderer> skin, clothes;
};

/// What dolls and mannequins have in common: something to wear an outfit on, or a hat, or both.
class IRoleBody : public Object {
public:
    /// Invalid for a collider that is not this body's.
    EBodyColliderType PartOf(const Collider2D* collider) const;
    virtual bool IsHoveringOnMouth(const Collider2D*) const { return false; }

    /// Lays the parts, and between them what the callbacks lay. Answers the last order used.
    virtual int ReOrder(int baseOrder) = 0;
    virtual void SetBodyClothesExtraMask(SpritePtr mask) = 0;

    /// Where the unit of the worn outfit is kept out of sight.
    const Ref<Node> StoredRoot;
    /// Where head-wear hangs; null without a head.
    const Ref<Node> HeadwearRoot;

    ReorderAct ForeHeadwearReorderAct, BackHeadwearReorderAct, LeftHandheldReorderAct, RightHandheldReorderAct;

protected:
    explicit IRoleBody(Node* roleRoot);

    std::vector<std::pair<Ref<Collider2D>, EBodyColliderType>> ColliderTypeDict;
};

/// A mannequin: a head, a trunk or both, which never move.
class FakeRoleBody final : public IRoleBody {
public:
    FakeRoleBody(Node* roleRoot, bool hasHead, bool hasBody);

    int ReOrder(int baseOrder) override;
    void SetBodyClothesExtraMask(SpritePtr mask) override;

    std::optional<RoleBodyPart> Body;

private:
    Ref<Node> head;
};

}
