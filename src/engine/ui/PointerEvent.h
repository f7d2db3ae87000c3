#pragma once

#include "engine/core/Node.h"

namespace confetti {

/// One finger on the UI. Positions are screen pixels, y up.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The movement in this step. When a drag begins it is the whole way from the press, which tells the direction
    /// better than the last few pixels do.
    Vec2 delta{0};
    bool dragging = false;
    /// The finger did not lift: something took the touch away, such as a pop-up that opened over it.
    bool cancelled = false;
    /// The topmost hit under the finger.
    Ref<Node> pointerOver;
};

// A component takes pointer events by deriving from these. Each kind goes to the nearest node, at or above the hit,
// that has a running handler of that kind, and there to all such handlers. The end of a press or drag is delivered
// even if the node has been switched off since its start.

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when another node takes the touch as its drag.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IClickHandler {
public:
    /// The finger lifted over the node that it pressed, and no other node took it as a drag.
    virtual void OnPointerClick(const PointerEvent&) = 0;

protected:
    ~IClickHandler() = default;
};

class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In every step, moving or not.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

}
