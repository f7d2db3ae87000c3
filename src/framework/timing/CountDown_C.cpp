/*
 * Counts seconds by counting steps in a routine that lives as long as its own number equals run. A
 * pause only clears counting, so the routine idles on and keeps its part of a second.
 */
#include "framework/timing/CountDown_C.h"

#include "engine/core/Time.h"

namespace confetti {

void CountDown_C::StartCD(float time)
{
    if (counting)
        StopCD();
    counting = true;
    leftTime = time;
    StartRoutine(this, Count(++run));
    onSetTextValue(time);
}

void CountDown_C::StopCD()
{
    ++run;
    counting = false;
    stepsIntoSecond = 0;
    leftTime = 0;
    if (defCleanEvent)
        CleanAllEvent();
}

void CountDown_C::AddCD(float time)
{
    leftTime += time;
    if (!counting)
        StartCD(leftTime);
}

void CountDown_C::CleanAllEvent()
{
    onSetTextValue.Clear();
    onCDFin.Clear();
}

Routine CountDown_C::Count(int ownRun)
{
    while (run == ownRun) {
        if (counting && ++stepsIntoSecond == Time::StepsPerSecond) {
            stepsIntoSecond = 0;
            leftTime -= 1;
            onSetTextValue(leftTime);
        }
        // A listener may have stopped or restarted the countdown, so run is compared again after
        // each signal. StartCD(2.5) reports 2.5, 1.5, 0.5 and -0.5, and finishes in that last
        // step.
        if (run == ownRun && counting && leftTime <= 0) {
            onCDFin();
            if (run == ownRun)
                StopCD();
        }
        co_await NextFrame();
    }
}

}
