/*
 * Finds the UI under a finger and turns its press, moves and lift into events for the nodes
 * concerned. Press hit-tests once and stores the nearest node for each kind of handler; Report and
 * Lift then work from those stored nodes, however far the finger goes. Each finger has its own
 * entry in the map, which Press must fill before Report or Lift is of use. Hit-testing follows the
 * drawing order and the depth of the cameras.
 */
#include "engine/ui/EventSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace confetti {
namespace {

/// A finger that ends this near to where it pressed is still on what it pressed, which may have shrunk under it.
constexpr float WobbleRadius = 30;

// One running group that lets touches through is enough, at any height above the node. A blocking
// group nearer to the node does not take that back.
bool LetsTouchesThrough(const Node* node)
{
    for (; node; node = node->Parent())
        if (const auto* group = node->Get<CanvasGroup>(); group && group->IsRunning() && !group->blocksRaycasts)
            return true;
    return false;
}

/// Topmost first. It asks the drawing for its order, so that what looks to be in front is what a finger gets.
/// `alsoHit` counts as being under the point wherever it is.
std::vector<Node*> HitsAt(Vec2 point, const Node* alsoHit = nullptr)
{
    DrawOrder order;
    order.Collect();
    std::vector<std::pair<float, Node*>> hits;
    for (const DrawItem* item : order.Items()) {
        const auto* graphic = item->renderer->IsUiGraphic() ? dynamic_cast<const Graphic*>(item->renderer) : nullptr;
        if (!graphic || !graphic->raycastTarget)
            continue;
        Node* node = graphic->GetNode();
        const RectTransform& rect = graphic->GetRect();
        const Camera* camera = rect.GetCamera();
        if (!camera || !camera->IsRunning() || LetsTouchesThrough(node))
            continue;
        const bool clipped = item->clip && !item->clip->Contains(camera->ScreenToWorld(point));
        // The extra node is tested at its own centre, so it passes wherever the finger is. It must
        // still be a raycast target, and the real point must still lie inside its clip.
        if (!clipped && rect.ContainsScreenPoint(node == alsoHit ? rect.ScreenRect().Center() : point))
            hits.emplace_back(camera->depth, node);
    }
    // The sort must be stable, so that graphics under cameras of equal depth keep their drawing
    // order. Drawn as A at depth 0, B at 1000 and C at 0, they sort to A, C, B, and reading
    // backwards gives B, C, A.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Node*> nodes;
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit)
        if (nodes.empty() || nodes.back() != hit->second)
            nodes.push_back(hit->second);
    return nodes;
}

Node* TopmostAt(Vec2 point, const Node* alsoHit = nullptr)
{
    const auto hits = HitsAt(point, alsoHit);
    return hits.empty() ? nullptr : hits.front();
}

template <class Handler>
Node* NearestWith(Node* node)
{
    for (; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (component->IsRunning() && dynamic_cast<Handler*>(component.get()))
                return node;
    return nullptr;
}

template <class Handler>
void Call(const Node& node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event, bool isEnd = false)
{
    // The list is copied first, because a handler may add or remove components while the loop
    // runs. Whether a component is running is checked just before its turn, so a handler can still
    // switch off a later one.
    std::vector<Ref<Component>> components;
    for (const auto& component : node.Components())
        components.emplace_back(component.get());
    for (Component* component : components)
        if (auto* handler = dynamic_cast<Handler*>(component); handler && (isEnd || component->IsRunning()))
            (handler->*method)(event);
}

}

std::vector<Node*> EventSystem::RaycastAll(Vec2 screenPoint)
{
    return HitsAt(screenPoint);
}

void EventSystem::Deliver(Node* target, PointerEventKind kind, const PointerEvent& event)
{
    if (!target)
        return;
    switch (kind) {
    case PointerEventKind::Down:
        return Call(*target, &IPressHandler::OnPointerDown, event);
    case PointerEventKind::Up:
        // The last argument also reaches handlers that have stopped running, so that whoever saw
        // the start of a press can clean up.
        return Call(*target, &IPressHandler::OnPointerUp, event, true);
    case PointerEventKind::Click:
        return Call(*target, &IClickHandler::OnPointerClick, event);
    case PointerEventKind::BeginDrag:
        return Call(*target, &IDragHandler::OnBeginDrag, event);
    case PointerEventKind::Drag:
        return Call(*target, &IDragHandler::OnDrag, event);
    case PointerEventKind::EndDrag:
        return Call(*target, &IDragHandler::OnEndDrag, event, true);
    }
}

// The three targets are looked up separately: on a button inside a scroll view, the button may get
// the press and click while the scroll view gets the drag. Returns true for a hit even if nothing
// there handles events, so such a graphic still takes the touch.
bool EventSystem::Press(int finger, Vec2 position)
{
    Node* hit = TopmostAt(position);
    if (!hit)
        return false;
    const Pointer& pointer = pointers[finger] = {
        .event = {.pointerId = finger, .position = position, .pressPosition = position, .pointerOver = hit},
        .hit = hit,
        .pressed = NearestWith<IPressHandler>(hit),
        .clicked = NearestWith<IClickHandler>(hit),
        .dragged = NearestWith<IDragHandler>(hit),
    };
    Deliver(pointer.pressed, PointerEventKind::Down, pointer.event);
    return true;
}

void EventSystem::Report(int finger, Vec2 position)
{
    auto& [event, hit, pressed, clicked, dragged] = pointers[finger];
    // The exchange stores the new position and yields the old one, which leaves the step's
    // movement in delta.
    event.delta = position - std::exchange(event.position, position);
    if (event.delta != Vec2(0))
        event.pointerOver = TopmostAt(position);
    if (!dragged)
        return;

    if (!event.dragging && dragged->ActiveInHierarchy() &&
        glm::distance(position, event.pressPosition) >= DragThreshold) {
        // Set before any event goes out, so that BeginDrag cannot come twice.
        event.dragging = true;
        // A node that handles both clicks and drags keeps its click. Otherwise the drag ends the
        // chance of one.
        if (clicked != dragged)
            clicked = nullptr;
        // Emptied as the early Up goes out, so that Lift does not send a second one.
        if (pressed != dragged)
            Deliver(std::exchange(pressed, nullptr), PointerEventKind::Up, event);
        // Only this copy carries the whole way. Pressed at x 100 and reported at 106 and then 112,
        // the finger passes the threshold at 12: BeginDrag gets a delta of 12, and the Drag right
        // after it gets 6.
        PointerEvent first = event;
        first.delta = position - event.pressPosition;
        Deliver(dragged, PointerEventKind::BeginDrag, first);
    }
    if (event.dragging)
        Deliver(dragged, PointerEventKind::Drag, event);
}

void EventSystem::Lift(int finger, bool cancelled)
{
    // The entry is emptied before any handler runs, and the events below use the local copy.
    auto [event, hit, pressed, clicked, dragged] = std::exchange(pointers[finger], {});
    event.cancelled = cancelled;
    const bool wobbled = glm::distance(event.position, event.pressPosition) < WobbleRadius;
    // Looked up before Up is delivered, so that what its handlers move or hide does not decide the
    // click. Even after a wobble, another graphic in front of the pressed one wins.
    const Node* clickable = NearestWith<IClickHandler>(TopmostAt(event.position, wobbled ? hit.Get() : nullptr));

    Deliver(pressed, PointerEventKind::Up, event);
    // Compares the handling nodes and not the graphics, so lifting over another child of the same
    // button still clicks.
    if (!cancelled && clicked == clickable)
        Deliver(clicked, PointerEventKind::Click, event);
    if (event.dragging)
        Deliver(dragged, PointerEventKind::EndDrag, event);
}

}
