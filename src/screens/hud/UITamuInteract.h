#pragma once

#include "engine/core/Routine.h"
#include "framework/panels/UIBase.h"
#include "interact/ISceneHud.h"

namespace confetti {

class AbsTamuScene;
class Button;
class PuzzleBag;
class RoleStrip;

/// The panel that lies over every play scene. It enters the scene that the map asked for, puts its dolls in place and
/// leads back out. It carries the dolls' strip and the puzzle bag, and is kept for the whole run.
class UITamuInteract final : public UIBase, public ISceneHud {
public:
    /// What it is shown with.
    struct DTamuInteract {
        int tamuSceneId = 0;
    };

    void OnInit() override;
    void OnShow(const std::any& data) override;
    void OnClose() override;

    bool CanTakeRole() const override;
    std::optional<Vec3> PointInDropZone(Vec2 screenPoint) const override;
    void AddRoleAtPos(ITamuUnit& role, Vec3 position) override;
    void AddRoleAtPosImmediately(ITamuUnit& role, Vec3 position) override;
    void PlayFlowEff(Vec2 screenPoint, std::function<void()> finish) override;

private:
    void OnSceneLoadedHandle();
    void LoadCurSceneRoleOriginData(AbsTamuScene& scene);
    void ForceToHideRolePanelHandle();
    void BtnTipsHandle();
    void BtnBackClickHandle();
    void GoBack();
    void BackToCathedral();
    void BackToMap();
    Routine Fly(Vec2 from, std::function<void()> finish);

    Ref<RoleStrip> strip;
    Ref<PuzzleBag> bag;
    /// Not interactable from a press until the next scene is shown.
    Ref<Button> btn_back;
    Ref<RectTransform> effects;
    /// The presses of the back button since the last advert.
    int ADCount = 0;
    RoutineHandle advert;
};

}
