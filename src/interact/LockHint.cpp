/*
 * Runs one endless routine that shows and hides the bubble, from Start until End.
 */
#include "interact/LockHint.h"

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace confetti {
namespace {

constexpr const char* SHOW_ANIM_NAME = "show";
constexpr const char* HIDE_ANIM_NAME = "hide";
/// Seconds for which it is away, and for which it is up.
constexpr float TIP_DELTA = 5;
constexpr float IDLE_ANIM_DURATION = 5;

}

LockHint::LockHint(const Object* owner, Animator* bubble) : owner(owner), amtTips(bubble)
{
    amtTips->GetNode()->SetActive(false);
}

void LockHint::Start()
{
    // A second loop would drive the same bubble, so Start does nothing while one runs.
    if (!loop.IsRunning())
        loop = StartRoutine(owner, ComeAndGo());
}

void LockHint::End()
{
    // The loop stops first, so that it cannot bring the bubble back.
    loop.Stop();
    amtTips->GetNode()->SetActive(false);
}

Routine LockHint::ComeAndGo()
{
    while (true) {
        co_await Seconds(TIP_DELTA);
        amtTips->GetNode()->SetActive(true);
        amtTips->SetTrigger(SHOW_ANIM_NAME);
        co_await amtTips->Finished(SHOW_ANIM_NAME);

        // The counter is a member so that Prolong can reset it: after 3 of the 5 seconds, that
        // gives 5 more.
        for (stepsShown = 0; stepsShown < Time::StepsIn(IDLE_ANIM_DURATION); ++stepsShown)
            co_await NextFrame();
        amtTips->SetTrigger(HIDE_ANIM_NAME);
    }
}

}
