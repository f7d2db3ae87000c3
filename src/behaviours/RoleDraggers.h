#pragma once

#include "behaviours/TamuDraggerDecorator.h"

namespace confetti {

class TamuHolderRoleNew;

/// Carries a doll, also into the strip. A drag that starts on its hat, or on what it holds, takes that instead.
class TamuDraggerRole : public TamuDraggerDecorator {
public:
    explicit TamuDraggerRole(BehaviourArgs& args);

    void OnBeginDragUnit(TamuGesture& gesture) override;
    void OnEndDragUnit(TamuGesture& gesture) override;
    bool IsGrip(const Collider2D* collider) const override;
    Vec2 DragOffset() const override { return -SortNodeOffset(); }

protected:
    TamuHolderRoleNew& RoleHolder() const;
    /// What that drag pulls off, if anything.
    virtual ITamuUnit* PossessionUnder(const TamuGesture& gesture) const;

    void OnDragStarted() override;
    void OnDragStopped() override;
    int DragOrderMargin() const override;

private:
    void OnTouchStartHandle(const TamuGesture& gesture);
    void BackToRolePanelHandle();
    void LeaveScene();
};

/// A mannequin never moves. A drag takes its head-wear if it starts on that, and otherwise its outfit.
class TamuDraggerFakeRole : public TamuDraggerRole {
public:
    using TamuDraggerRole::TamuDraggerRole;
    void OnBeginDragUnit(TamuGesture& gesture) override;

protected:
    ITamuUnit* PossessionUnder(const TamuGesture& gesture) const override;
};

using TamuDraggerNoHeadEmptyBody = TamuDraggerFakeRole;

/// Any drag on a hat stand takes its hat.
class TamuDraggerNoBodyEmptyHeadFakeRole final : public TamuDraggerFakeRole {
public:
    using TamuDraggerFakeRole::TamuDraggerFakeRole;

protected:
    ITamuUnit* PossessionUnder(const TamuGesture& gesture) const override;
};

/// Head-wear, which stays on a sleeping doll.
class TamuDraggerHeadwearNew final : public TamuDraggerDecorator {
public:
    using TamuDraggerDecorator::TamuDraggerDecorator;
    bool CanBeSelected(const HitPair& current, const HitPairs& triggers) const override;
};

}
