/*
 * Follows one finger on a row and settles, when its drag starts, whether the row is carried or the
 * list scrolls. OnPointerDown claims the finger, OnBeginDrag asks TryPullOut, and the later
 * movements go to whichever was chosen.
 */
#include "screens/hud/ListRow.h"

#include "engine/ui/ScrollRect.h"

namespace confetti {

void ListRow::ForgetFinger()
{
    finger.reset();
    carried = false;
}

void ListRow::OnPointerDown(const PointerEvent& event)
{
    if (finger)
        return;
    finger = event.pointerId;
    list->StopMovement();
    OnTouch(Touch::Down);
}

void ListRow::OnPointerUp(const PointerEvent& event)
{
    // An empty `finger` equals no id, so this also drops the events of a finger that was
    // forgotten.
    if (finger != event.pointerId)
        return;
    // The end of a drag is still to come.
    if (!event.dragging)
        ForgetFinger();
    OnTouch(Touch::Up);
}

void ListRow::OnBeginDrag(const PointerEvent& event)
{
    if (finger != event.pointerId)
        return;
    OnTouch(Touch::DragStart);
    carried = TryPullOut(event.delta);
    if (!carried)
        list->OnBeginDrag(event);
}

void ListRow::OnDrag(const PointerEvent& event)
{
    if (finger != event.pointerId)
        return;
    OnTouch(Touch::Drag);
    if (carried)
        GetNode()->SetXY(Vec2(list->GetRect().ScreenToWorld(event.position)));
    else
        list->OnDrag(event);
}

void ListRow::OnEndDrag(const PointerEvent& event)
{
    if (finger != event.pointerId)
        return;
    // ForgetFinger clears `carried`, so it is read first. Forgetting comes before LetGo, which may
    // destroy the row.
    const bool wasCarried = carried;
    ForgetFinger();
    OnTouch(Touch::DragEnd);
    if (wasCarried && event.cancelled)
        TakenAway(event.position);
    else if (wasCarried)
        LetGo(event.position);
    else
        list->OnEndDrag(event);
}

}
