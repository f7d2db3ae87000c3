/*
 * Moves the content's local position by drags, and lets it coast or spring back while no finger
 * holds it. A drag start records a grip, each later drag places the content from the finger plus
 * the grip's offset and feeds the velocity, and the frame's Animate spends that velocity once the
 * grip is gone. Range supplies the resting positions to all of these. A grip outlives Animate only
 * if a drag event touched it in the same frame.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Data.h"
#include "engine/core/Time.h"

#include <glm/common.hpp>

#include <cmath>

namespace confetti {
namespace {

constexpr float SpringBackTime = 0.1f;
/// The share of its speed that coasting content has left after a second.
constexpr float SpeedKept = 0.135f;
constexpr float RestingSpeed = 5;
/// How much of the finger's pull the content follows just past an end.
constexpr float Give = 0.55f;

/// How far content goes past its end when pulled that far: ever less, and never a whole view.
Vec2 Stretched(Vec2 pull, Vec2 view)
{
    // A pull of 100 in a view of 1000 gives 55000 / 1055, about 52. The lower bound keeps the
    // division defined when pull and view are both 0.
    return pull * Give * view / glm::max(glm::abs(pull) * Give + view, 1e-3f);
}

// The inverse of Stretched: 52.1 in a view of 1000 comes back as about 100. The bound of 1 keeps
// the result finite when the stretch reaches the whole view.
Vec2 PullFor(Vec2 stretch, Vec2 view)
{
    return stretch * view / (Give * glm::max(view - glm::abs(stretch), 1.0f));
}

Vec2 Nearest(const Rect& range, Vec2 point)
{
    return glm::clamp(point, range.min, range.Max());
}

}

RectTransform& ScrollRect::Viewport() const
{
    // Needs a content, as do Range, Position and MoveTo, so the callers test for one first.
    auto* parent = content->GetNode()->Find<RectTransform>("..");
    return parent ? *parent : GetRect();
}

Rect ScrollRect::Range() const
{
    const Rect view = Viewport().LocalRect();
    const Vec2 size = content->Size() * Vec2(content->GetNode()->LocalScale());
    // Content that fits rests with its pivot at the same place in the view.
    const Vec2 travel = glm::max(size - view.size, 0.0f);
    // With both pivots at 0.5, a view of 500 and content of 800, travel is 300 and the range runs
    // from -150 to 150. Content that fits has no travel, which leaves a single point.
    return {view.min + view.size * content->Pivot() - travel * (1.0f - content->Pivot()), travel};
}

Vec2 ScrollRect::NormalizedPosition() const
{
    Vec2 position(0, 1);
    if (!content)
        return position;
    const Rect range = Range();
    // Counted down from the maximum, because content moved furthest right shows its left end. In a
    // range from -150 to 150, 150 reads as 0 and -150 as 1. An axis with next to no travel keeps
    // its default instead of dividing by it.
    for (const int axis : {0, 1})
        if (range.size[axis] > 0.01f)
            position[axis] = (range.Max() - Position())[axis] / range.size[axis];
    return position;
}

void ScrollRect::SetNormalizedPosition(Vec2 position)
{
    if (!content)
        return;
    const Rect range = Range();
    MoveTo(range.Max() - range.size * position);
    StopMovement();
}

void ScrollRect::MoveTo(Vec2 position)
{
    // An axis that does not scroll is written back unchanged, so callers may pass a full position.
    content->GetNode()->SetLocalXY({horizontal ? position.x : Position().x, vertical ? position.y : Position().y});
}

void ScrollRect::OnBeginDrag(const PointerEvent& event)
{
    if (!content || !IsRunning() || (grip && grip->pointerId != event.pointerId))
        return;
    // The content may be caught while it is past an end. Its stretch is turned back into the raw
    // pull, so that the offset suits OnDrag, which stretches again, and the content does not jump
    // under the finger.
    const Vec2 held = Nearest(Range(), Position());
    const Vec2 pulled = held + PullFor(Position() - held, Viewport().Size());
    grip = Grip{event.pointerId, Time::Frame(), pulled - Viewport().ScreenToLocal(event.position)};
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEvent& event)
{
    if (!content || !grip || grip->pointerId != event.pointerId)
        return;
    grip->lastFrame = Time::Frame();
    const Vec2 before = Position();
    const Vec2 pulled = Viewport().ScreenToLocal(event.position) + grip->offset;
    const Vec2 held = Nearest(Range(), pulled);
    MoveTo(elastic ? held + Stretched(pulled - held, Viewport().Size()) : held);
    // Blends in 35% of the latest speed to smooth out uneven events: from rest, 10 units in 0.02 s
    // give 175, not 500. The position is read after MoveTo, so a locked axis or a hard end adds no
    // speed.
    if (inertia)
        velocity = glm::mix(velocity, (Position() - before) / Time::Delta, 0.35f);
}

void ScrollRect::OnEndDrag(const PointerEvent& event)
{
    if (grip && grip->pointerId == event.pointerId)
        grip.reset();
}

void ScrollRect::Coast()
{
    const Rect range = Range();
    Vec2 position = Position();
    const Vec2 held = Nearest(range, position);
    for (const int axis : {0, 1}) {
        float& speed = velocity[axis];
        // Each axis springs or coasts by itself. Within 0.1 of its end it counts as arrived and
        // goes on from the exact end.
        if (std::abs(position[axis] - held[axis]) > 0.1f) {
            position[axis] = SmoothDamp(position[axis], held[axis], speed, SpringBackTime);
        } else {
            // The power of the frame time makes the slowing independent of the frame rate: half a
            // second leaves about 0.37 of the speed, in however many frames.
            speed = std::abs(speed) < RestingSpeed ? 0 : speed * std::pow(SpeedKept, Time::Delta);
            position[axis] = held[axis] + speed * Time::Delta;
        }
    }
    MoveTo(elastic ? position : Nearest(range, position));
}

void ScrollRect::Animate()
{
    if (!content)
        return;
    if (grip && grip->lastFrame != Time::Frame())
        grip.reset();
    if (!grip)
        Coast();
    // Compared with the last value reported, not the last frame's, so a slow drift adds up until
    // it is told. The first pass with a content always reports.
    if (const Vec2 now = NormalizedPosition(); !reported || glm::distance(now, *reported) > 1e-5f) {
        reported = now;
        ValueChanged(now);
    }
}

void ScrollRect::Load(const Data& data)
{
    contentPath = data["content"].String();
    const std::string direction = data["direction"].String();
    // Any other text, or none, leaves both axes free.
    horizontal = direction != "vertical";
    vertical = direction != "horizontal";
    inertia = data["inertia"].Bool(true);
    elastic = data["elastic"].Bool(true);
}

void ScrollRect::Awake()
{
    content =
        contentPath.empty() ? GetNode()->Find<RectTransform>("content") : GetNode()->Need<RectTransform>(contentPath);
}

void ScrollRect::OnDisable()
{
    grip.reset();
    StopMovement();
}

}
