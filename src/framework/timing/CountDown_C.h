#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

namespace confetti {

/// Counts down in steps of one second. All times are seconds.
class CountDown_C final : public Object {
public:
    /// With defCleanEvent, every stop removes the listeners of both signals.
    explicit CountDown_C(bool defCleanEvent) : defCleanEvent(defCleanEvent) {}

    /// Starts afresh, also from inside one of its own signals.
    void StartCD(float time);
    void StopCD();
    void PauseCD(bool pause) { counting = !pause; }
    /// Adds time, and starts counting if it was idle or paused.
    void AddCD(float time);
    void SetLeftCD(float time) { leftTime = time; }
    float GetLeftCD() const { return leftTime; }
    bool IsCding() const { return counting; }
    void CleanAllEvent();

    /// The time left: at the start, and after each second.
    Signal<float> onSetTextValue;
    Signal<> onCDFin;

private:
    Routine Count(int ownRun);

    bool defCleanEvent;
    bool counting = false;
    float leftTime = 0;
    int stepsIntoSecond = 0;
    /// Changes at every start and stop, which is how a routine learns that its run is over.
    int run = 0;
};

}
