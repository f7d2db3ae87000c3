#pragma once

#include "engine/core/Routine.h"
#include "framework/panels/UIBase.h"

namespace confetti {

class Animator;

/// Holds up a scroll or a drawing that was found in a scene, until it is tapped away.
class UICathedralTips final : public UIBase {
public:
    enum Picture { CathedralScroll, HotelDrawing, SeashoreScroll };

    /// What ShowPanel is given.
    struct DTips {
        int index = CathedralScroll;
        /// Runs once the picture has gone, just before the panel closes itself.
        std::function<void()> closeHandle = {};
    };

    void OnInit() override;
    void OnShow(const std::any& data) override;
    void OnClose() override;

private:
    void BtnMaskClickHandle();
    Routine Hide();

    DTips WinData;
    Ref<Animator> amtTips;
    RoutineHandle hiding;
};

}
