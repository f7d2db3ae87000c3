#pragma once

#include "engine/ui/PointerEvent.h"

#include <map>

namespace confetti {

enum class PointerEventKind { Down, Up, Click, BeginDrag, Drag, EndDrag };

/// Turns the fingers that start on UI into pointer events.
class EventSystem {
public:
    static constexpr float DragThreshold = 10;

    /// The nodes whose graphics take a touch at that point, topmost first.
    static std::vector<Node*> RaycastAll(Vec2 screenPoint);
    /// Gives the event to that node's own handlers, if it has any.
    static void Deliver(Node* target, PointerEventKind kind, const PointerEvent& event);

private:
    friend class Fingers;

    struct Pointer {
        PointerEvent event;
        Ref<Node> hit, pressed, clicked, dragged;
    };

    /// False when there is no UI at that point.
    bool Press(int finger, Vec2 position);
    void Report(int finger, Vec2 position);
    void Lift(int finger, bool cancelled);

    std::map<int, Pointer> pointers;
};

}
