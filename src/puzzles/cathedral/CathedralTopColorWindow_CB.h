#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/Animator.h"

namespace confetti {

enum class EColorWinType { Invalid, Close, Openning, Opened };

/// The rose window over the altar. Its five panes, pressed in the order that the scroll behind the painting shows, open
/// it on the keycard.
class CathedralTopColorWindow_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;

    void OnSceneLoadedHandle();
    void OnInitColorWindowHandle(EColorWinType newState);
    void OnPaneTapped(Node* pane);
    Routine Press(Ref<Node> pane);
    Routine Open();

    Ref<Animator> amtRoot = Need<Animator>();
    /// Each child is a pane, named by its colour's letter.
    Ref<Node> trsBtns = Need("main/btns");
    Ref<Collider2D> colKeycard = Need<Collider2D>("keycard");
    EColorWinType winState = EColorWinType::Close;
    /// The letters pressed so far in this try.
    std::string sbInput;
    RoutineHandle pressing;
};

}
