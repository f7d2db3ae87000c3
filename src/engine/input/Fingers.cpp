/*
 * Collects touch events in a queue and plays them back in the Input phase. Press settles whether
 * the UI or Gestures owns a touch, and onUI sends its later reports and its lift to the same
 * receiver. Handlers run inside Deliver, which postpones EndAllTouches until the current event is
 * complete.
 */
#include "engine/input/Fingers.h"

#include "engine/core/Engine.h"
#include "engine/input/Gestures.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace confetti {

Fingers::Fingers()
{
    Engine::Get().On(Phase::Input).Add(this, &Fingers::Consume);
    Engine::Get().FocusChanged.Add(this, [this](bool focus) {
        if (focus)
            return;
        queue.clear();
        EndAllTouches();
    });
}

Fingers& Fingers::Get()
{
    return Engine::System<Fingers>();
}

void Fingers::Down(int finger, Vec2 position)
{
    Queue({Event::Kind::Down, finger, position});
}

void Fingers::Move(int finger, Vec2 position)
{
    Queue({Event::Kind::Move, finger, position});
}

void Fingers::Up(int finger, Vec2 position)
{
    Queue({Event::Kind::Up, finger, position});
}

void Fingers::Queue(Event event)
{
    // The handling of an event indexes touches without a check, so a bad index must not get past
    // here.
    if (event.finger >= 0 && event.finger < Max)
        queue.push_back(event);
}

int Fingers::DownCount() const
{
    return static_cast<int>(std::count_if(touches.begin(), touches.end(), [](const Touch& t) { return t.down; }));
}

Fingers::Landing Fingers::Probe(Vec2 position)
{
    Landing landing;
    if (const auto hits = EventSystem::RaycastAll(position); !hits.empty())
        landing.ui = hits.front();
    else
        for (const RaycastHit2D& hit : Gestures::Get().Pick(position))
            landing.colliders.push_back(hit.collider->GetNode());
    return landing;
}

/// Holds back EndAllTouches while handlers run, so that none hears the end of a touch before its start.
template <class Action>
void Fingers::Deliver(Action action)
{
    delivering = true;
    action();
    delivering = false;
    if (std::exchange(endRequested, false))
        EndAllTouches();
}

void Fingers::EndAllTouches()
{
    if (delivering) {
        endRequested = true;
        return;
    }
    for (int finger = 0; finger < Max; ++finger)
        Lift(finger, true);
}

void Fingers::Consume()
{
    std::array<bool, Max> moved{};
    // The queue is taken out whole, so events that handlers queue wait for the next step and
    // cannot upset this loop.
    for (const auto& [kind, finger, position] : std::exchange(queue, {})) {
        Touch& touch = touches[finger];
        if (kind == Event::Kind::Down) {
            // A second Down without an Up ends the old touch as cancelled; for a finger that is up
            // this does nothing.
            Lift(finger, true);
            Press(finger, position);
        } else if (touch.down) {
            // Moves are merged: positions 0, 5 and 9 within one step give a single report at 9.
            moved[finger] |= std::exchange(touch.position, position) != position;
        }
        if (kind == Event::Kind::Up) {
            // Without this report, a move and an up in the same step would lift the finger before
            // its last movement was seen.
            if (std::exchange(moved[finger], false))
                Report(finger);
            Lift(finger, false);
        }
    }
    for (int finger = 0; finger < Max; ++finger)
        Report(finger);
}

void Fingers::Press(int finger, Vec2 position)
{
    Touch& touch = touches[finger] = {.down = true, .position = position};
    Deliver([&] {
        Pressed(finger, position);
        touch.onUI = Engine::System<EventSystem>().Press(finger, position);
        if (!touch.onUI)
            Gestures::Get().Press(finger, position);
    });
}

void Fingers::Report(int finger)
{
    const Touch& touch = touches[finger];
    if (!touch.down)
        return;
    Deliver([&] {
        if (touch.onUI)
            Engine::System<EventSystem>().Report(finger, touch.position);
        else
            Gestures::Get().Report(finger, touch.position);
    });
}

void Fingers::Lift(int finger, bool cancelled)
{
    Touch& touch = touches[finger];
    // Marked as up before delivery, so a handler sees it that way and a second Lift finds nothing
    // to end.
    if (!std::exchange(touch.down, false))
        return;
    Deliver([&] {
        if (touch.onUI)
            Engine::System<EventSystem>().Lift(finger, cancelled);
        else
            Gestures::Get().Lift(finger, cancelled);
    });
}

}
