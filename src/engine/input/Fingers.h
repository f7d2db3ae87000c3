#pragma once

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"

#include <array>
#include <vector>

namespace confetti {

/// Where touches enter the game. The window or a playtest queues them at any time; the next step's input phase gives
/// each to the UI (EventSystem) if it starts on UI, and otherwise to Gestures. Positions are screen pixels, y up.
class Fingers final : public Object {
public:
    static constexpr int Max = 10;

    Fingers();
    static Fingers& Get();

    /// What makes no sense is ignored: an index out of range, or the move or up of a finger that is not down.
    void Down(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void Up(int finger, Vec2 position);

    /// Ends every running touch where it is, now, as losing the focus does: drags end and fingers lift, but no UI is
    /// clicked. Those fingers do nothing more until they come down again. From within a touch's own handler it takes
    /// effect as soon as that touch's event has been delivered.
    void EndAllTouches();

    /// Any finger came down anywhere, on UI or not: its index and position. It is raised before the touch is routed.
    Signal<int, Vec2> Pressed;

    bool IsDown(int finger) const { return finger >= 0 && finger < Max && touches[finger].down; }
    int DownCount() const;
    /// Where it is, or last was.
    Vec2 Position(int finger) const { return touches.at(finger).position; }

    /// What a touch at that point would land on: the topmost UI, or else the colliders' nodes, front to back.
    struct Landing {
        Node* ui = nullptr;
        std::vector<Node*> colliders;
    };
    static Landing Probe(Vec2 position);

private:
    struct Event {
        enum class Kind { Down, Move, Up } kind;
        int finger;
        Vec2 position;
    };
    struct Touch {
        bool down = false;
        bool onUI = false;
        Vec2 position{0};
    };

    void Queue(Event event);
    void Consume();
    void Press(int finger, Vec2 position);
    void Report(int finger);
    void Lift(int finger, bool cancelled);
    template <class Action>
    void Deliver(Action action);

    std::vector<Event> queue;
    std::array<Touch, Max> touches;
    bool delivering = false;
    bool endRequested = false;
};

}
