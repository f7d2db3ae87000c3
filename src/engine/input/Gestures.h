#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Fingers.h"
#include "engine/physics/Physics2D.h"

namespace confetti {

struct Gesture {
    int fingerIndex = 0;
    /// Screen pixels, y up.
    Vec2 position{0};
    Vec2 startPosition{0};
    /// The movement in this step. At the end of a drag or swipe it is the last step's if there was none in this one,
    /// so that a flick keeps its speed.
    Vec2 deltaPosition{0};
    /// The node of the frontmost collider that the touch started on, if any and while it lasts.
    Ref<Node> pickedObject;
    /// The touch was ended for the player, not by lifting the finger.
    bool cancelled = false;
};

/// The touches that do not start on UI. One that starts on a collider becomes a drag after 10 pixels, any other a
/// swipe. Both report in every step from their start, moving or not, and end before the touch is up.
class Gestures {
public:
    static constexpr float DragThreshold = 10;

    static Gestures& Get();

    /// The camera through which touches pick colliders. Without one every touch is a swipe.
    void SetCamera(Camera* picking);
    /// What a touch at that point would hit, front to back.
    std::vector<RaycastHit2D> Pick(Vec2 position) const;

    Signal<const Gesture&> TouchStart, TouchUp;
    Signal<const Gesture&> DragStart, Drag, DragEnd;
    Signal<const Gesture&> SwipeStart, Swipe, SwipeEnd;

private:
    friend class Fingers;

    struct Touch {
        Gesture gesture;
        bool onCollider = false;
        bool travelling = false;
    };

    void Press(int finger, Vec2 position);
    void Report(int finger, Vec2 position);
    void Lift(int finger, bool cancelled);

    Ref<Camera> camera;
    std::array<Touch, Fingers::Max> touches;
};

}
