#pragma once

#include "engine/core/Routine.h"
#include "framework/panels/UIBase.h"

namespace confetti {

/// Covers every change between the title, the map and the scenes, and takes all touches meanwhile.
class UILoading final : public UIBase {
public:
    struct DLoading {
        std::function<void()> FinishHandle;
        /// The folders of the sprites that come after, whose pages are read meanwhile.
        std::vector<std::string> pictures;
    };

    static constexpr float WAIT_DURATION = 2.5f;
    /// The folder of the map's sprites.
    static constexpr const char* MAP_PICTURES = "ui/uibigmap";

    /// Shows the screen, runs `finishHandle` behind it when its time is up, and closes it. While the screen is already
    /// up the call is ignored, and its `finishHandle` never runs.
    static void FakeLoad(std::function<void()> finishHandle, std::vector<std::string> pictures = {});
    /// The folders of the sprites that a scene shows as it comes in: its own, the dolls', the shared ones and the
    /// HUD's.
    static std::vector<std::string> ScenePictures(int sceneId);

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
