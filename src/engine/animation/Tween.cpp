/*
 * Runs changes over time from one list of motions, which the handles reach by id. Once in each
 * tween pass, Advance drops the dead motions and seeks the others to their time since they
 * started. Seek finishes the plays that have gone by, and Show applies the eased progress and
 * seeks the parts of a sequence in turn. Callbacks run in the midst of this and may start, end or
 * add motions, so liveness is checked again after them and ended motions stay in the list until
 * the next pass.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace confetti {
namespace {

/// Keeps 0.1 s at six steps although the float is a hair above it.
constexpr double TimeSlack = 1e-5;

/// A tween, or a sequence with its parts.
struct Motion {
    struct Part {
        double start;
        std::shared_ptr<Motion> motion;
    };

    // A part is also dead once its sequence is, so killing a sequence stops all that it holds.
    bool IsLive() const { return !ended && owner && (target || !hasTarget) && (!sequence || sequence->IsLive()); }

    /// An endless one counts as one pass.
    double Length() const { return delay + duration * std::max(loops, 1); }

    /// Goes forwards to that time since its start.
    void Seek(double time)
    {
        // The delay is taken off once, before the first play, and not repeated between loops.
        time -= delay;
        if (time < -TimeSlack)
            return;
        // One call can finish several plays. With a duration of 0.2 and three loops, a first seek
        // to 0.5 shows the end of two plays and then the third at 0.1, halfway.
        while (IsLive() && time + TimeSlack >= duration * (passes + 1)) {
            Show(duration);
            if (!IsLive())
                return;
            // Endless is negative, so the count of passes does not meet it. A motion without
            // length must finish even then, or this loop would never end.
            if (++passes == loops || duration <= 0)
                return Finish();
            RewindParts();
        }
        if (IsLive())
            Show(time - duration * passes);
    }

    void Show(double time)
    {
        // Emptied as it is called, so later loops reuse `apply` with the starting value found the
        // first time.
        if (begin)
            apply = std::exchange(begin, nullptr)();
        if (apply)
            apply(Eased(ease, duration > 0 ? static_cast<float>(time / duration) : 1));
        // Goes by index because a callback of a part may append to this sequence and so move the
        // vector.
        for (std::size_t i = 0; i < parts.size(); ++i)
            parts[i].motion->Seek(time - parts[i].start);
        if (onUpdate && IsLive())
            onUpdate();
    }

    void Finish()
    {
        // Set before the callback, so that from inside it the handle already counts as ended and a
        // Complete there does nothing.
        ended = true;
        if (onComplete)
            onComplete();
    }

    void RewindParts()
    {
        for (const Part& part : parts) {
            part.motion->ended = false;
            part.motion->passes = 0;
            part.motion->RewindParts();
        }
    }

    std::uint64_t id = 0;
    Ref<const Object> owner, target;
    // Tells a motion that never had a target, which may run, from one whose target is gone, which
    // may not.
    bool hasTarget = false;
    double duration = 0, delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    std::function<Tween::Apply()> begin;
    Tween::Apply apply;
    std::function<void()> onUpdate, onComplete;

    std::vector<Part> parts;
    // The sequence owns its parts, so the way back is a plain pointer; a shared one would keep
    // both alive for good.
    const Motion* sequence = nullptr;

    // `steps` counts tween passes and only matters outside a sequence, as parts are given their
    // time. `passes` counts finished plays.
    int steps = 0, passes = 0;
    bool ended = false, seeking = false;
};

class Tweens : public Object {
public:
    Tweens() { Engine::Get().On(Phase::Tweens).Add(this, &Tweens::Advance); }

    /// Ordered by id. They are dropped only before a pass, when none of their callbacks can be running.
    std::vector<std::shared_ptr<Motion>> all;
    std::uint64_t lastId = 0;

private:
    void Advance()
    {
        std::erase_if(all, [](const auto& motion) { return motion->sequence || !motion->IsLive(); });
        // The count is taken beforehand, so tweens started by a callback wait for the next pass.
        // The sequence is checked again here because a callback may just have added this motion to
        // one.
        for (std::size_t i = 0, count = all.size(); i < count; ++i)
            if (Motion& motion = *all[i]; !motion.sequence) {
                motion.seeking = true;
                // Worked out anew from whole steps, so that no rounding error adds up over a long
                // tween.
                motion.Seek(static_cast<double>(++motion.steps) / Time::StepsPerSecond);
                motion.seeking = false;
            }
    }
};

std::shared_ptr<Motion> Find(std::uint64_t id)
{
    const Tweens* tweens = Engine::Find<Tweens>();
    if (!tweens)
        return nullptr;
    // Ids only grow and new motions go to the end, so the list is sorted and can be halved.
    // Appending out of order would break this.
    const auto found = std::partition_point(tweens->all.begin(), tweens->all.end(),
                                            [id](const auto& motion) { return motion->id < id; });
    if (found == tweens->all.end() || (*found)->id != id || (*found)->sequence || !(*found)->IsLive())
        return nullptr;
    return *found;
}

// The type comes from the member alone, so a float can be given for a double.
template <class T>
void Set(std::uint64_t id, T Motion::*member, std::type_identity_t<T> value)
{
    if (const auto motion = Find(id))
        (*motion).*member = std::move(value);
}

void AddPart(std::uint64_t sequenceId, std::uint64_t partId, bool together)
{
    const auto sequence = Find(sequenceId), part = Find(partId);
    if (!sequence || !part || sequence == part)
        return;
    // Appending 0.5 s, joining 0.8 s and appending again gives the starts 0, 0 and 0.8, since the
    // sequence is as long as the part that ends last.
    const double start = together && !sequence->parts.empty() ? sequence->parts.back().start : sequence->duration;
    part->sequence = sequence.get();
    sequence->parts.push_back({start, part});
    sequence->duration = std::max(sequence->duration, start + part->Length());
}

Routine WaitFor(Tween tween)
{
    while (tween.IsRunning())
        co_await NextFrame();
}

}

Tween Tween::Start(const Object* owner, const Object* target, float seconds, std::function<Apply()> begin)
{
    Tweens& tweens = Engine::System<Tweens>();
    Motion& motion = *tweens.all.emplace_back(std::make_shared<Motion>());
    // The first id is 1, so a default handle, with id 0, matches nothing.
    motion.id = ++tweens.lastId;
    motion.owner = owner;
    motion.target = target;
    motion.hasTarget = target != nullptr;
    motion.duration = seconds > 0 ? seconds : 0;
    motion.begin = std::move(begin);
    return Tween(motion.id);
}

Tween Tween::SetEase(Ease ease) const
{
    Set(id, &Motion::ease, ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    Set(id, &Motion::delay, seconds);
    return *this;
}

Tween Tween::SetLoops(int count) const
{
    // Any negative count means Endless, and 0 plays once.
    Set(id, &Motion::loops, count < 0 ? Endless : std::max(count, 1));
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> action) const
{
    Set(id, &Motion::onUpdate, std::move(action));
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const
{
    Set(id, &Motion::onComplete, std::move(action));
    return *this;
}

bool Tween::IsRunning() const
{
    return Find(id) != nullptr;
}

void Tween::Kill() const
{
    Set(id, &Motion::ended, true);
}

void Tween::Complete() const
{
    const auto motion = Find(id);
    if (!motion)
        return;
    // Asked from one of its own callbacks, it must not call that one again.
    if (std::exchange(motion->seeking, true)) {
        if (motion->apply)
            motion->apply(1);
        return motion->Finish();
    }
    // Makes the present play the last, which also ends an endless tween. In its third play
    // `passes` is 2, so `loops` becomes 3 and Seek goes to the end of that play.
    motion->loops = motion->passes + 1;
    motion->Seek(motion->Length());
}

Routine Tween::operator co_await() const
{
    return WaitFor(*this);
}

// It starts with no length and grows with each part. One that is still empty at the next tween
// pass, and has no delay, finishes there.
Sequence::Sequence(const Object* owner) : Tween(Start(owner, nullptr, 0, nullptr)) {}

Sequence Sequence::Append(Tween tween) const
{
    AddPart(id, tween.id, false);
    return *this;
}

Sequence Sequence::Join(Tween tween) const
{
    AddPart(id, tween.id, true);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    const auto sequence = Find(id);
    return sequence ? Append(Start(sequence->owner, nullptr, seconds, nullptr)) : *this;
}

Sequence Sequence::AppendCallback(std::function<void()> action) const
{
    const auto sequence = Find(id);
    // A part without length completes as soon as the sequence reaches its start, and that runs the
    // action, again in each loop.
    return sequence ? Append(Start(sequence->owner, nullptr, 0, nullptr).OnComplete(std::move(action))) : *this;
}

void KillTweensOf(const Object* owner)
{
    if (const Tweens* tweens = Engine::Find<Tweens>())
        for (const auto& motion : tweens->all)
            if (motion->owner.Get() == owner)
                motion->ended = true;
}

}
