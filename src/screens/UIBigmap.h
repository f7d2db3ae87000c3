#pragma once

#include "engine/core/Routine.h"
#include "framework/panels/UIBase.h"

namespace confetti {

class CanvasGroup;

/// The hub: six buildings that lead into the scenes, and the sun or moon, which switches between day and night. It
/// stays loaded under the HUD, and only moves out of sight.
///
/// The layout's tags say what the night does to a node: "day" fades out, "night" fades in, "moonlit" darkens, and
/// "floodlit" darkens only a little.
class UIBigmap final : public UIBase {
public:
    void OnInit() override;
    void OnShow(const std::any& data) override;
    void OnClose() override;

private:
    using Groups = std::vector<Ref<CanvasGroup>>;

    void SortByTag(Node& node);
    void EnterSceneHandle(int sceneId);
    void HideBigmapHandle();
    void ShowBigmapHandle();

    void BtnSunMoonHandle();
    Routine ChangeDaytime();
    void LoadDaytimeStateImmediately();
    /// From 0, night, to 1, day.
    void ShowDaylight(float daylight);
    void ShowSunOrMoon(float daylight);

    Ref<Node> rtsSunmoon;
    Groups dayOnly, nightOnly, moonlit, floodlit;
    RoutineHandle changing;
};

}
