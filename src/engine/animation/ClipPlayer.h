#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

#include <string>
#include <string_view>
#include <vector>

namespace confetti {

class ClipSet;
class Rig;
struct Clip;

/// What animators and armatures share: clips, and a playhead that poses the nodes below. It starts in its first clip,
/// and rests while it is disabled or its node is inactive. A clip that it does not have is a logged error.
///
/// It changes only what its clips name. Code may still place such a node: clips then move it from there.
class ClipPlayer : public Component {
public:
    ~ClipPlayer() override;

    void Load(const Data& data) override;
    void Awake() override;

    bool HasClip(std::string_view name) const;
    std::vector<std::string> ClipNames() const;
    float ClipLength(std::string_view name) const;

    /// Shows that moment of the clip and stops there, without any event.
    void Hold(std::string_view name, float seconds = 0);

    /// The name of the clip that it is in.
    const std::string& State() const;
    /// 1 is the end of the clip's first pass. It stays there when the clip has ended, and grows on while it loops.
    float NormalizedTime() const;

    /// For co_await, after starting the clip: waits until it has played that far, or is no longer to come.
    Routine Reached(std::string_view name, float normalizedTime) const;
    Routine Finished(std::string_view name) const { return Reached(name, 1); }

    /// Gives the name of each of a clip's `events` as it is passed.
    Signal<const std::string&> Event;

protected:
    static constexpr int Endless = 0;

    ClipPlayer();
    ClipPlayer(const ClipPlayer& other);

    const Clip* Need(std::string_view name) const;
    const Clip* Current() const { return head.clip; }
    /// Neither ended nor held.
    bool IsMoving() const { return head.moving; }
    double Elapsed() const { return head.elapsed; }

    /// Shows its first moment at once.
    void Begin(const Clip& clip, int passes, float fadeSeconds);
    /// True when this ends the clip's last pass.
    bool Advance(float seconds);
    /// Turns round where it is; clips begun from now on start at their end.
    void SetBackwards(bool backwards);
    /// Whether it would come to that clip by itself.
    virtual bool LeadsTo(const Clip&) const { return false; }

private:
    struct Playhead {
        const Clip* clip = nullptr;
        double elapsed = 0;
        int passes = 1;
        float fade = 0, faded = 0;
        bool moving = false, backwards = false;
        /// Counts the events raised since the clip began.
        std::size_t eventsPassed = 0;
    };

    static Routine WaitFor(Ref<const ClipPlayer> player, const Clip* clip, float normalizedTime);
    double PassStart() const;
    void Show(bool entering);
    /// False when a listener has begun another clip or destroyed it.
    bool RaiseEvents();

    std::shared_ptr<const ClipSet> clips;
    std::unique_ptr<Rig> rig;
    Playhead head;
    unsigned beginnings = 0;
};

}
