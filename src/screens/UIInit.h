#pragma once

#include "engine/core/Routine.h"
#include "framework/panels/UIBase.h"

namespace confetti {

/// The title: the name bounces into place, and then the start button appears.
class UIInit final : public UIBase {
public:
    void OnInit() override;
    void OnShow(const std::any& data) override;
    void OnClose() override;

private:
    Routine DropTitle();
    void BtnStartHandle();

    Ref<Node> btn_start;
    RoutineHandle dropping;
    bool started = false;
};

}
