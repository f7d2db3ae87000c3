#pragma once

#include "engine/core/Routine.h"
#include "framework/Singleton.h"

namespace confetti {

/// The notice for minors that a Chinese system shows until it is accepted. Declining it twice quits the game.
class TeenagersProtection final : public Singleton<TeenagersProtection> {
public:
    /// The callback runs when the notice is accepted, or at once if it is not needed.
    void Show(std::function<void()> completeCallback);

private:
    /// Whether a press counts. One that does locks both buttons for a moment.
    bool TakePress();
    void Decline();
    void Accept();

    Ref<Node> content;
    bool declinedOnce = false;
    RoutineHandle lock;
    std::function<void()> completeCB;
};

}
