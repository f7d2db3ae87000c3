#pragma once

#include "engine/animation/Tween.h"
#include "screens/hud/ListRow.h"

namespace confetti {

class ITamuUnit;
class RoleStrip;

/// A doll's place in the strip. Pulled upwards it carries the doll into the scene. Its node is named after the doll.
class TamuRoleItem final : public ListRow, public IClickHandler {
public:
    void Init(RoleStrip& owner, ScrollRect& scrollView);
    /// Stands the doll on the row.
    void LoadData(ITamuUnit& role);
    ITamuUnit* RoleInstance() const { return doll; }

    /// Undoes the look of being hauled.
    void SettleBack();
    void SlideTo(Vec2 slot, float seconds);
    void JumpTo(Vec2 slot);
    bool IsSliding() const { return slide.IsRunning(); }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnTouch(Touch touch) override;
    bool TryPullOut(Vec2 movement) override;
    void LetGo(Vec2 screenPoint) override;
    void DropIntoScene(Vec2 screenPoint);
    void SetHauled(bool hauled);

    Ref<RoleStrip> strip;
    Ref<ITamuUnit> doll;
    Ref<Node> roleRoot;
    Vec3 restingPlace{0};
    Tween slide;
};

}
