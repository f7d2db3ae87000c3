#pragma once

#include "engine/core/Routine.h"
#include "framework/panels/UIBase.h"

namespace confetti {

class Animator;

/// A memory game. Nine stars wake one after another and fall asleep again, and are then to be woken in the same order.
class UIStarPuzzle final : public UIBase {
public:
    /// What ShowPanel is given.
    struct DStarPuzzle {
        /// Runs when the last star is woken, just before the panel closes itself.
        std::function<void()> finishHandle;
    };

    void OnInit() override;
    void OnShow(const std::any& data) override;

private:
    void StarItemDVCallback(Node* view, int index);
    Routine Preview();
    void ClickStarHandle(int index);
    Routine Fail(int index);
    void BeginTry();
    void ResetStarStateHandle();
    void FinishPuzzleHandle();

    DStarPuzzle WinData;
    std::vector<Ref<Animator>> Stars;
    /// How many have been woken in this try.
    int nextInd = 0;
    /// The preview, or the moment after a wrong tap. No star answers meanwhile.
    RoutineHandle busy;
};

}
