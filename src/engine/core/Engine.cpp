/*
 * Drives the game in steps: Step runs the phase signals in order, times them and then frees what
 * was retired. Other threads hand in work through the mailbox, which RunAnswers empties in the
 * Answers phase. One global pointer names the living engine, and whatever goes through
 * Engine::Get, such as Time::Now or Screen::Width, needs it to be set.
 */
#include "engine/core/Engine.h"

#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <mutex>

namespace confetti {
namespace {

Engine* running = nullptr;

}

struct Engine::Mailbox {
    std::mutex lock;
    std::vector<std::function<void()>> answers;
};

Engine::Engine(EngineOptions options) : options(std::move(options)), mailbox(std::make_unique<Mailbox>())
{
    assert(!running);
    // Set before the World is made, since Provide registers its destroyer through Get.
    running = this;
    On(Phase::Answers).Add(this, &Engine::RunAnswers);
    System<World>();
}

Engine::~Engine()
{
    // The game goes first, while every system that it may call on is still there.
    System<World>().DestroyAll();
    StopAllRoutines();
    FreeRetired();
    Expire();
    while (!destroyers.empty()) {
        // Taken off the list before it is called, because a destructor may make another system and
        // so push a new destroyer, which the loop then reaches too.
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
        FreeRetired();
    }
    // Cleared last, so that the destructors above can still call Get.
    running = nullptr;
}

Engine& Engine::Get()
{
    assert(running);
    return *running;
}

void Engine::Step(bool draw)
{
    ++frame;
    auto start = std::chrono::steady_clock::now();
    // Answers the time since the previous lap and restarts from the same reading, so no time is
    // lost between phases.
    const auto lap = [&start] {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(now - std::exchange(start, now)).count();
    };
    for (std::size_t phase = 0; phase < phases.size(); ++phase) {
        if (draw || phase != static_cast<std::size_t>(Phase::Draw))
            phases[phase]();
        phaseMs[phase] = lap();
    }
    FreeRetired();
    phaseMs[static_cast<std::size_t>(Phase::Cleanup)] += lap();
}

void Engine::Post(std::function<void()> answer)
{
    const std::lock_guard guard(mailbox->lock);
    mailbox->answers.push_back(std::move(answer));
}

void Engine::RunAnswers()
{
    std::vector<std::function<void()>> answers;
    {
        const std::lock_guard guard(mailbox->lock);
        // Swapped out under the lock and run without it, so an answer may itself call Post; what
        // it posts waits for the next Answers phase.
        answers.swap(mailbox->answers);
    }
    for (const auto& answer : answers)
        answer();
}

void Engine::Retire(std::unique_ptr<Object> object)
{
    if (!object)
        return;
    // It counts as expired at once, but its memory stays until FreeRetired, so plain pointers
    // still in use during this step do not dangle.
    object->Expire();
    retired.push_back(std::move(object));
}

// The list is moved out before it is cleared, so what a destructor retires lands in a fresh list
// and is freed in the next round.
void Engine::FreeRetired()
{
    // A destructor may retire more.
    while (!retired.empty())
        std::exchange(retired, {}).clear();
}

void Engine::SetFocus(bool focus)
{
    if (std::exchange(focused, focus) != focus)
        FocusChanged(focus);
}

int Time::Frame()
{
    return Engine::Get().Frame();
}

double Time::Now()
{
    return static_cast<double>(Frame()) / StepsPerSecond;
}

std::int64_t Time::UnixMilliseconds()
{
    constexpr std::int64_t midsummer2025 = 1'750'507'200'000;
    const auto& calendar = Engine::Get().Options().calendar;
    // Multiplied in 64 bits before dividing: at 60 steps a second, frame 90 adds exactly 1500 ms.
    return calendar ? calendar() : midsummer2025 + std::int64_t{Frame()} * 1000 / StepsPerSecond;
}

int Time::StepsIn(float seconds)
{
    // The slack keeps 0.1 s at six steps although the float is a hair above it.
    return static_cast<int>(std::ceil(static_cast<double>(seconds) * StepsPerSecond - 1e-3));
}

float Screen::Width()
{
    return static_cast<float>(Engine::Get().Options().screenWidth);
}

float Screen::Height()
{
    return LogicalHeight;
}

Vec2 Screen::Size()
{
    return {Width(), Height()};
}

Rect Screen::SafeArea()
{
    return Engine::Get().Options().safeArea.value_or(Rect{Vec2(0), Size()});
}

int Screen::LogicalWidthFor(int windowWidth, int windowHeight)
{
    // The leading 1.0 makes the product a double, which keeps it from overflowing int, and a
    // height of 0 counts as 1. A window of 1600 by 800 gets twice LogicalHeight; shapes narrower
    // than 4:3 or wider than 21:9 are held at those limits.
    const auto width = static_cast<int>(std::lround(1.0 * LogicalHeight * windowWidth / std::max(windowHeight, 1)));
    return std::clamp(width, LogicalHeight * 4 / 3, LogicalHeight * 21 / 9);
}

}
