#pragma once

#include "Durations.h"
#include "Script.h"
#include "app/desktop/Application.h"

#include <set>

namespace confetti::playtest {

struct StageOptions {
    LaunchOptions launch;
    bool drawEveryStep = false;
    std::string outFolder = ".";
};

/// One step as it was timed: with its drawing, if it was drawn; its logic; what this thread itself spent on that logic,
/// which, far less than the logic took, means that the step waited, on the machine or on something that it asked for;
/// and the phase of the logic that took longest.
struct StepTiming {
    double ms = 0, logicMs = 0, logicCpuMs = 0;
    Phase slowestPhase = Phase::Input;
};

/// How long the steps took since it was last asked, in the same room however many there were.
struct Timings {
    Durations stepMs, drawMs;
    /// The step whose logic took longest, and the one that took longest with its drawing.
    StepTiming longestLogic, longestWhole;
    int mostDrawCalls = 0;
};

/// The running game, and the only ways to act on it: fingers, and letting time pass. Screen positions are y up.
class Stage final : public Object {
public:
    explicit Stage(const StageOptions& options);
    ~Stage() override;

    /// Fails if the game logs an error.
    void Step(int count = 1);
    void Wait(float seconds);
    /// Steps until it holds. False if it does not within that time.
    bool WaitFor(const std::function<bool()>& condition, float seconds = 30);

    /// These three take effect in the next step.
    void Down(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void Up(int finger);
    /// Moves a finger that is down at a hand's pace, stepping as it goes.
    void Glide(int finger, Vec2 position);
    void Tap(Vec2 position);
    /// The lowest finger that is not down.
    int FreeFinger() const;

    /// Whether each step is also drawn, and its drawing timed.
    void DrawEveryStep(bool draw) { drawEveryStep = draw; }
    void Shot(const std::string& name);
    std::string OutPath(const std::string& file) const { return outFolder + '/' + file; }
    Timings TakeTimings() { return std::exchange(timings, {}); }

    /// Started since the last touch began.
    std::set<int> sounds;
    /// What the game asked to have opened, in order.
    std::vector<std::string> links;

private:
    /// The milliseconds that drawing it took.
    double TimeDrawing();

    std::vector<std::string> errors;
    bool listening = false;
    bool drawEveryStep;
    std::string outFolder;
    Timings timings;
    std::unique_ptr<Application> game;
};

}
