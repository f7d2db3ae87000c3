#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace confetti {

struct EngineOptions {
    int screenWidth = 1920;
    /// The whole screen when absent.
    std::optional<Rect> safeArea;
    std::uint32_t seed = 1;
    std::string resourceFolder;
    /// Where saves, preferences and caches live.
    std::string dataFolder;
    /// The real calendar, in milliseconds since 1970. Without it the calendar runs in steps from a fixed day.
    std::function<std::int64_t()> calendar;
};

/// The parts of a step, in order.
enum class Phase { Input, Answers, Starts, Updates, Routines, Tweens, Animation, Draw, EndOfFrame, Cleanup, Count };

/// Runs the steps and owns everything in the game: the nodes, the systems and the platform's devices. There is one
/// at a time. It is also the owner for whatever must last for the whole run.
class Engine final : public Object {
public:
    explicit Engine(EngineOptions options);
    ~Engine() override;

    static Engine& Get();

    /// The one T of this run, made on first use and destroyed with the engine, latest first.
    template <class T>
    static T& System()
    {
        return Slot<T>::instance ? *Slot<T>::instance : Provide<T>(std::make_unique<T>());
    }

    /// Hands the engine the implementation of an interface, before anything asks for it.
    template <class T>
    static T& Provide(std::unique_ptr<T> instance)
    {
        Slot<T>::instance = instance.release();
        Get().destroyers.push_back([] { delete std::exchange(Slot<T>::instance, nullptr); });
        return *Slot<T>::instance;
    }

    /// The T that was provided or made, if any.
    template <class T>
    static T* Find()
    {
        return Slot<T>::instance;
    }

    /// Runs one step of 1/60 s. Without `draw` the drawing phase is left out.
    void Step(bool draw = false);
    Signal<>& On(Phase phase) { return phases[static_cast<std::size_t>(phase)]; }
    /// How long each phase of the last step took, in milliseconds; freeing what was retired counts as clean-up.
    double Milliseconds(Phase phase) const { return phaseMs[static_cast<std::size_t>(phase)]; }
    int Frame() const { return frame; }

    /// Queues a platform's answer for the next Answers phase. Any thread may call it; from another thread than the
    /// game's, the answer carries plain data, since it is made there.
    void Post(std::function<void()> answer);

    /// Expires the object now and frees it at the end of the step.
    void Retire(std::unique_ptr<Object> object);

    /// The window gained or lost the focus.
    void SetFocus(bool focus);
    bool HasFocus() const { return focused; }
    Signal<bool> FocusChanged;

    /// Asks whoever runs the steps to stop.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

    const EngineOptions& Options() const { return options; }

private:
    template <class T>
    struct Slot {
        static inline T* instance = nullptr;
    };
    struct Mailbox;

    void RunAnswers();
    void FreeRetired();

    EngineOptions options;
    std::array<Signal<>, static_cast<std::size_t>(Phase::Count)> phases;
    std::array<double, static_cast<std::size_t>(Phase::Count)> phaseMs{};
    std::unique_ptr<Mailbox> mailbox;
    std::vector<std::unique_ptr<Object>> retired;
    std::vector<void (*)()> destroyers;
    int frame = 0;
    bool focused = true;
    bool quitting = false;
};

}
