#pragma once

#include "engine/core/Routine.h"
#include "framework/panels/UIBase.h"

namespace confetti {

class Animator;
class Armature;

/// The picture story that is told once, after the first press of the start button. The animator frames it and gives
/// the cues; the armature turns the pictures.
class UIStartAnim final : public UIBase {
public:
    /// What ShowPanel is given. Without it the story stays at its first picture.
    struct DStartAnim {
        /// Runs at the story's end, just before the panel closes itself.
        std::function<void()> FinishHandle;
    };

    void OnInit() override;
    void OnShow(const std::any& data) override;
    void OnClose() override;

private:
    Routine Tell(DStartAnim data);
    void OnCue(const std::string& cue);

    Ref<Animator> amt_startAnim;
    Ref<Armature> dbPpt;
    RoutineHandle WinCoroutine;
};

}
