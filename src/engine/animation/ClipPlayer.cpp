/*
 * Moves a playhead through one clip at a time, poses the rig from it and raises the clip's events.
 * Begin and Hold replace the playhead, and Advance moves it on, shows the pose and then raises the
 * events that came due. Elapsed time always counts up over all passes, also backwards; only Show
 * and RaiseEvents mirror it. Listeners may begin or hold clips from inside an event, which the
 * count of beginnings reveals.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/ClipSet.h"
#include "engine/animation/ParseOnce.h"
#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

#include <algorithm>

namespace confetti {
namespace {

/// Keeps 0.1 s at six steps although the float is a hair above it.
constexpr double TimeSlack = 1e-5;

}

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

// The copy shares the clip set, so its playhead's clip pointer stays valid, but it gets a rig of
// its own.
ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : Component(other), clips(other.clips), rig(other.rig ? std::make_unique<Rig>(*other.rig) : nullptr),
      head(other.head)
{
}

void ClipPlayer::Load(const Data& data)
{
    clips = ParseOnce<ClipSet>(data["clips"]);
}

void ClipPlayer::Awake()
{
    // A clone arrives with a copied rig and playhead. Its rig only has to move to the new node,
    // and the clip goes on where it was.
    if (rig)
        return rig->MoveTo(*GetNode());
    if (!clips)
        Load(Data());
    rig = std::make_unique<Rig>(*clips, *GetNode());
    // Another component of the tree may have woken first and chosen a clip.
    if (head.clip)
        Show(true);
    else if (!clips->clips.empty())
        Begin(clips->clips.front(), clips->clips.front().loop ? Endless : 1, 0);
}

bool ClipPlayer::HasClip(std::string_view name) const
{
    return clips->Find(name) != nullptr;
}

std::vector<std::string> ClipPlayer::ClipNames() const
{
    std::vector<std::string> names;
    for (const Clip& clip : clips->clips)
        names.push_back(clip.name);
    return names;
}

float ClipPlayer::ClipLength(std::string_view name) const
{
    const Clip* clip = Need(name);
    return clip ? clip->length : 0;
}

const Clip* ClipPlayer::Need(std::string_view name) const
{
    const Clip* clip = clips->Find(name);
    if (!clip)
        Log::Error("{} has no clip \"{}\"", GetNode()->Path(), name);
    return clip;
}

void ClipPlayer::Hold(std::string_view name, float seconds)
{
    const Clip* clip = Need(name);
    if (!clip)
        return;
    const float time = std::max(std::min(seconds, clip->length), 0.0f);
    ++beginnings;
    // Elapsed is the time since the playhead's start, so it is mirrored when backwards: holding a
    // 2 s clip at 0.5 stores 1.5, which Show turns back into 0.5.
    head = {.clip = clip, .elapsed = head.backwards ? clip->length - time : time, .backwards = head.backwards};
    Show(true);
}

const std::string& ClipPlayer::State() const
{
    static const std::string none;
    return head.clip ? head.clip->name : none;
}

float ClipPlayer::NormalizedTime() const
{
    return head.clip && head.clip->length > 0 ? static_cast<float>(head.elapsed / head.clip->length) : 1;
}

Routine ClipPlayer::Reached(std::string_view name, float normalizedTime) const
{
    return WaitFor(this, Need(name), normalizedTime);
}

Routine ClipPlayer::WaitFor(Ref<const ClipPlayer> player, const Clip* clip, float normalizedTime)
{
    while (player && clip) {
        const bool toCome = player->Current() == clip ? player->IsMoving() && player->NormalizedTime() < normalizedTime
                                                      : player->LeadsTo(*clip);
        if (!toCome)
            break;
        co_await NextFrame();
    }
}

void ClipPlayer::Begin(const Clip& clip, int passes, float fadeSeconds)
{
    ++beginnings;
    head = {.clip = &clip, .passes = passes, .fade = fadeSeconds, .moving = true, .backwards = head.backwards};
    // This has to come before Show, which poses the nodes for the new clip.
    if (rig && fadeSeconds > 0)
        rig->RememberPose();
    Show(true);
}

bool ClipPlayer::Advance(float seconds)
{
    // A clip shorter than its fade goes on blending after it has ended, by the branch below that
    // shows it without events.
    const bool fading = head.faded < head.fade;
    if (!head.moving && !fading)
        return false;
    head.faded += seconds;
    if (!head.moving) {
        Show(false);
        return false;
    }

    const double end = static_cast<double>(head.clip->length) * head.passes;
    head.elapsed += seconds;
    const bool ends = head.passes != Endless && head.elapsed + TimeSlack >= end;
    if (ends)
        head.elapsed = end;
    // Set before events are raised: a listener then finds the clip ended, and a clip that it
    // begins is not marked as stopped afterwards.
    head.moving = !ends;
    Show(false);
    return RaiseEvents() && ends;
}

void ClipPlayer::SetBackwards(bool backwards)
{
    if (std::exchange(head.backwards, backwards) == backwards || !head.moving || head.elapsed == 0)
        return;
    // Mirrors the time within the present pass, so that the pose does not jump. In the second pass
    // of a 2 s clip, 2.5 becomes 2 * 2 + 2 - 2.5 = 3.5, and both show the moment 0.5.
    head.elapsed = 2 * PassStart() + head.clip->length - head.elapsed;
    if (const std::size_t count = head.clip->events.size())
        head.eventsPassed += count - 2 * (head.eventsPassed % count);
}

double ClipPlayer::PassStart() const
{
    const double length = head.clip->length;
    if (length <= 0)
        return 0;
    const double pass = std::floor(head.elapsed / length);
    // The cap keeps an ended clip at its end. After two passes of 2 s, elapsed is 4 and the pass
    // would be 2, whose start would show time 0; capped to 1, it starts at 2 and shows time 2.
    return length * (head.passes == Endless ? pass : std::min(pass, head.passes - 1.0));
}

void ClipPlayer::Show(bool entering)
{
    if (!rig)
        return;
    const auto time = static_cast<float>(head.elapsed - PassStart());
    const float weight = head.faded < head.fade ? head.faded / head.fade : 1;
    rig->Pose(*head.clip, head.backwards ? head.clip->length - time : time, weight, entering);
}

bool ClipPlayer::RaiseEvents()
{
    const Clip& clip = *head.clip;
    const std::size_t count = clip.events.size();
    // A clip without length gets one pass, as an endless one would otherwise raise its events
    // forever within a single step.
    const auto passes = static_cast<std::size_t>(clip.length > 0 ? head.passes : 1);
    const unsigned beginning = beginnings;
    while (count > 0 && (passes == Endless || head.eventsPassed < count * passes)) {
        const std::size_t pass = head.eventsPassed / count, index = head.eventsPassed % count;
        const Clip::Event& event = clip.events[head.backwards ? count - 1 - index : index];
        // Backwards, events are taken from the last to the first: one at 0.5 in a 2 s clip is due
        // at 1.5.
        const float time = head.backwards ? clip.length - event.time : event.time;
        if (static_cast<double>(pass) * clip.length + time > head.elapsed + TimeSlack)
            break;
        // Counted before the listener runs, which may replace the playhead; counting afterwards
        // would skip an event of the new clip.
        ++head.eventsPassed;
        Event(event.name);
        if (beginning != beginnings || !IsAlive())
            return false;
    }
    return true;
}

}
