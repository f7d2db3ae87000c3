#pragma once

#include "engine/ui/PointerEvent.h"

#include <optional>

namespace confetti {

class ScrollRect;

/// A row of the strip or of the bag. The first finger on it owns it, and either scrolls the list or pulls the row out
/// and carries it.
class ListRow : public Component, public IPressHandler, public IDragHandler {
public:
    /// It stops following its finger, which from now on does nothing.
    void ForgetFinger();

    void OnPointerDown(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;
    void OnBeginDrag(const PointerEvent& event) final;
    void OnDrag(const PointerEvent& event) final;
    void OnEndDrag(const PointerEvent& event) final;

protected:
    enum class Touch { Down, Up, DragStart, Drag, DragEnd };

    /// Whatever its finger does, before anything comes of it.
    virtual void OnTouch(Touch touch) = 0;
    /// False if a drag that starts with this movement is to scroll the list.
    virtual bool TryPullOut(Vec2 movement) = 0;
    virtual void LetGo(Vec2 screenPoint) = 0;
    /// Its finger was taken away (by a pop-up, or by the game losing focus), so the child let go of nothing. By default
    /// it is let go where it is.
    virtual void TakenAway(Vec2 screenPoint) { LetGo(screenPoint); }

    Ref<ScrollRect> list;

private:
    std::optional<int> finger;
    bool carried = false;
};

}
