/*
 * Plays clips by name and, when one has stopped at its end, enters its successor before advancing,
 * so the new clip already receives that frame's time.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipSet.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace confetti {

void Animator::Animate()
{
    if (const Clip* clip = Current(); clip && clip->next && !IsMoving() && NormalizedTime() >= 1)
        Enter(*clip->next);
    Advance(Time::Delta);
}

void Animator::SetTrigger(std::string_view name)
{
    // A trigger for the looping clip already running is ignored, whereas Play would restart it.
    const Clip* clip = Need(name);
    if (clip && !(clip == Current() && clip->loop && IsMoving()))
        Enter(*clip);
}

void Animator::Play(std::string_view name)
{
    if (const Clip* clip = Need(name))
        Enter(*clip);
}

void Animator::Enter(const Clip& clip)
{
    Begin(clip, clip.loop ? Endless : 1, clip.fade.value_or(0));
}

bool Animator::LeadsTo(const Clip& clip) const
{
    // Remembers the clips visited, so a cycle A, B, A that lacks the target ends in false.
    std::vector<const Clip*> passed;
    for (const Clip* at = Current(); at && !at->loop && !std::count(passed.begin(), passed.end(), at); at = at->next) {
        if (at->next == &clip)
            return true;
        passed.push_back(at);
    }
    return false;
}

}
