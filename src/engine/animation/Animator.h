#pragma once

#include "engine/animation/ClipPlayer.h"

namespace confetti {

/// Shows a thing's states, each of which is a clip. A clip with a `next` stays at its end for one step and then goes
/// on.
///
///     animator->SetTrigger("open");
///     co_await animator->Finished("open");
class Animator final : public ClipPlayer {
public:
    void Animate() override;

    /// Goes to the clip of that name at once. The clip that it is in starts again, unless it is a loop.
    void SetTrigger(std::string_view name);
    /// Starts the clip, whatever it is in.
    void Play(std::string_view name);

    /// It is in that clip and has played it through.
    bool HasFinished(std::string_view name) const { return State() == name && NormalizedTime() >= 1; }

private:
    void Enter(const Clip& clip);
    bool LeadsTo(const Clip& clip) const override;
};

}
