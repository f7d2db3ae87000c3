#pragma once

#include "engine/core/Routine.h"
#include "framework/panels/UIBase.h"

namespace confetti {

class Animator;

/// A hint card: a piece beside a picture of where it is hidden.
class UIRewardTips final : public UIBase {
public:
    /// What ShowPanel is given.
    struct DRewardTips {
        int puzzleItemId = 0;
    };

    void OnInit() override;
    void OnShow(const std::any& data) override;
    void OnClose() override;

private:
    Routine Show();
    void OnCloseWinHandle();
    Routine Hide();

    Ref<Node> btn_back;
    Ref<Animator> amt_tips;
    RoutineHandle sequence;
    /// It has opened, and its close button has not been pressed yet.
    bool closable = false;
};

}
