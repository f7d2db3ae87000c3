#pragma once

#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "framework/TamuIndex.h"

namespace confetti {

class ITamuUnit;
class RectTransform;
class ScrollRect;
class TamuRoleItem;

/// The bar along the bottom edge, where the dolls wait that are in no scene. A switch slides it open, and it shuts by
/// itself when it is left alone.
class RoleStrip final : public Component {
public:
    static constexpr float AUTO_HIDE_ROLE_DURATION = 10;

    void Init(Node& hud);
    /// Gives every doll a row, the first time.
    void InitRoles();

    /// It is open, and neither it nor its rows are sliding.
    bool CanAcceptUserInput() const;
    RectTransform& DropZone() const { return *dropZone; }
    /// Shuts it at once. A doll that is being hauled out goes back in.
    void ForceRolePanelHide();

    /// These give a doll that has left the scene the slot nearest to that x of the UI's world.
    void AddRoleAtPos(ITamuUnit& role, float x);
    void AddRoleAtPosImmediately(ITamuUnit& role, float x);
    /// That doll, if it is in the strip.
    ITamuUnit* FindRole(TamuIndex index) const;
    /// Ends the row of a doll that has been put into a scene.
    void HaulOutRoleImmediately(const ITamuUnit& role);

    void Animate() override;

    // For the rows.

    /// Refused while another row is out, and while the strip shuts.
    bool HaulOut(TamuRoleItem& row);
    void SetHauledRowBack();
    int GetCurRolesMaxOrder() const;
    /// Keeps the strip from shutting by itself, or lets it again.
    void HoldWait(bool hold) { waitHeld = hold; }
    /// Starts the idle time anew.
    void ResetWait();

private:
    enum class Motion { Slide, Jump };

    void BtnSwitchHandle();
    Routine Open();
    Routine Shut();
    Routine SlideRows(bool up);
    void ShowSwitchPicture();
    bool IsIdle() const;

    TamuRoleItem& MakeRow(ITamuUnit& role);
    void Insert(TamuRoleItem& row, float x, Motion motion);
    void Arrange(Motion motion);
    Vec2 Slot(std::size_t index) const;

    Ref<Node> rowTemplate, btn_switch;
    Ref<RectTransform> bar, dropZone;
    Ref<ScrollRect> list;
    /// From left to right, without the one that is being hauled out.
    std::vector<Ref<TamuRoleItem>> AllRoles;
    Ref<TamuRoleItem> CurHaulOutRole;
    bool ifRoleListInit = false;

    RoutineHandle switching;
    /// Open or opening.
    bool on = false;
    bool ifSwitchAnimPlaying = false;
    bool ifBtnSwitchValid = true;
    bool ifValidAutoHide = true;
    bool waitHeld = false;
    double waitTimer = 0;
};

}
