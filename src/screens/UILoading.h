#pragma once

#include "engine/core/Routine.h"
#include "framework/panels/UIBase.h"

namespace confetti {

/// Covers every change between the title, the map and the scenes, and takes all touches meanwhile.
class UILoading final : public UIBase {
public:
    struct DLoading {
        std::function<void()> FinishHandle;
    };

    static constexpr float WAIT_DURATION = 2.5f;

    /// Shows the screen, runs `finishHandle` behind it when its time is up, and closes it. While the screen is already
    /// up the call is ignored, and its `finishHandle` never runs.
    static void FakeLoad(std::function<void()> finishHandle);

    void OnInit() override;
    void OnShow(const std::any& data) override;
    void OnClose() override;

private:
    void ChooseLayout();
    Routine Wait(DLoading data);

    Ref<Node> LoadingPanel, wwwPanel, CurAnimGo;
    std::vector<Ref<Node>> dbAnims;
    RoutineHandle waiting;
};

}
