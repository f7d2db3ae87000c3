/*
 * Runs the game step by step, plays its fingers, and records errors, links, sounds and timings on
 * the way. Down, Move and Up do not advance the game by themselves; Wait, WaitFor, Glide and Tap
 * do, through Step. Step throws once the log holds an error, so each of these can fail for a
 * reason that lies in the game and not in the call.
 */
#include "Stage.h"

#include "FixtureClasses.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Fingers.h"
#include "engine/system/Web.h"
#include "framework/audio/AudioModule.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace confetti::playtest {
namespace {

constexpr float PixelsPerStep = 30;

template <class Work>
double Milliseconds(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Counts only the time that the calling thread was running. A step of 30 ms with 5 ms of this has
// mostly waited.
double ThreadCpuMilliseconds()
{
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

Phase SlowestPhase(const Engine& engine)
{
    Phase slowest = Phase::Input;
    for (int phase = 0; phase < static_cast<int>(Phase::Count); ++phase)
        if (engine.Milliseconds(static_cast<Phase>(phase)) > engine.Milliseconds(slowest))
            slowest = static_cast<Phase>(phase);
    return slowest;
}

// Takes the place of the real opener and reports success, so the game goes on as if the link had
// opened. It writes into the stage's own list, which has to outlive it.
class LinkRecorder final : public ILinkOpener {
public:
    explicit LinkRecorder(std::vector<std::string>& links) : links(links) {}

    bool Open(const std::string& url) override
    {
        links.push_back(url);
        return true;
    }

private:
    std::vector<std::string>& links;
};

}

Stage::Stage(const StageOptions& options) : drawEveryStep(options.drawEveryStep), outFolder(options.outFolder)
{
    // Set before the game is made, so that an error during launch is kept too and fails the first
    // step.
    Log::SetListener([this](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error)
            errors.push_back(line);
    });
    game = std::make_unique<Application>(options.launch);
    AddFixtureClasses();
    Engine::Provide<ILinkOpener>(std::make_unique<LinkRecorder>(links));
}

Stage::~Stage()
{
    // The listener holds a pointer to this stage, so it must not stay behind.
    Log::SetListener({});
}

void Stage::Step(int count)
{
    while (count-- > 0) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuBefore = ThreadCpuMilliseconds();
        StepTiming step{.logicMs = Milliseconds([this] { game->engine.Step(); })};
        step.logicCpuMs = ThreadCpuMilliseconds() - cpuBefore;
        step.slowestPhase = SlowestPhase(game->engine);
        // The audio module may not exist yet, so each step looks for it until it is found. The
        // order of the test matters: `listening` is set only once there is a module, and then the
        // stage subscribes a single time.
        if (auto* audio = Engine::Find<AudioModule>(); audio && !std::exchange(listening, true))
            audio->SoundStarted.Add(this, [this](int id) { sounds.insert(id); });
        step.ms = step.logicMs + (drawEveryStep ? TimeDrawing() : 0);
        // The game's logic alone, even when each step draws. The drawing counts in `longestWhole`
        // and in its own figures.
        timings.stepMs.Add(step.logicMs);
        if (step.logicMs > timings.longestLogic.logicMs)
            timings.longestLogic = step;
        if (step.ms > timings.longestWhole.ms)
            timings.longestWhole = step;
        // An answer comes in real time, which the steps would outrun: while one is awaited, a step lasts as long as
        // it does in the game.
        if (Web::AnyUnderWay())
            std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / Time::StepsPerSecond));
        if (!errors.empty())
            throw Failure("expected no error, found \"{}\" in the log", errors.front());
    }
}

double Stage::TimeDrawing()
{
    const double ms = Milliseconds([this] {
        game->window.Redraw();
        game->window.Finish();
    });
    timings.drawMs.Add(ms);
    timings.mostDrawCalls = std::max(timings.mostDrawCalls, game->window.DrawCalls());
    return ms;
}

void Stage::Wait(float seconds)
{
    Step(Time::StepsIn(seconds));
}

bool Stage::WaitFor(const std::function<bool()>& condition, float seconds)
{
    // Tests before each step and once after the last: 3 steps allow 4 tests, and a time of 0 still
    // gives one.
    for (int left = Time::StepsIn(seconds); !condition(); --left) {
        if (left <= 0)
            return false;
        Step();
    }
    return true;
}

void Stage::Down(int finger, Vec2 position)
{
    // From here on, `sounds` holds what started since the latest press of any finger.
    sounds.clear();
    Fingers::Get().Down(finger, position);
}

void Stage::Move(int finger, Vec2 position)
{
    Fingers::Get().Move(finger, position);
}

void Stage::Up(int finger)
{
    Fingers::Get().Up(finger, Fingers::Get().Position(finger));
}

void Stage::Glide(int finger, Vec2 position)
{
    const Vec2 from = Fingers::Get().Position(finger);
    // A way of 100 pixels takes 4 steps of 25 each. At least one step is made, so that a glide to
    // where the finger already is does not divide by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, position) / PixelsPerStep)));
    for (int step = 1; step <= steps; ++step) {
        Move(finger, from + (position - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        Step();
    }
}

void Stage::Tap(Vec2 position)
{
    const int finger = FreeFinger();
    Down(finger, position);
    // The press lasts a few steps before the finger lifts, so the game runs with it down, and then
    // runs on after the release.
    Step(3);
    Up(finger);
    Step(2);
}

int Stage::FreeFinger() const
{
    for (int finger = 0; finger < Fingers::Max; ++finger)
        if (!Fingers::Get().IsDown(finger))
            return finger;
    throw Failure("expected a free finger, found all of them down");
}

void Stage::Shot(const std::string& name)
{
    // Draws first, as steps may run without drawing and the frame would be an old one. This adds
    // to the drawing times as well.
    TimeDrawing();
    if (!game->window.SaveFrame(OutPath(name + ".png")))
        throw Failure("cannot write {}", OutPath(name + ".png"));
}

}
