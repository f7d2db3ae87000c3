#include "engine/ui/EventSystem.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace confetti {
namespace {

/// A finger that ends this near to where it pressed is still on what it pressed, which may have shrunk under it.
constexpr float WobbleRadius = 30;

/// Finds the graphics under a point, in the order in which they are drawn.
class HitSearch {
public:
    HitSearch(Vec2 point, const Node* alsoHit) : point(point), alsoHit(alsoHit) {}

    std::vector<Node*> TopmostFirst()
    {
        for (const Canvas* root : Canvas::Roots())
            Visit(*root->GetNode(), {root->GetCamera()->depth, 0, 0}, false);
        std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth < b.depth; });
        std::vector<Node*> nodes;
        for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit)
            nodes.push_back(hit->node);
        return nodes;
    }

private:
    struct Depth {
        float camera;
        int layer, order;

        auto operator<=>(const Depth&) const = default;
        void Follow(const Sorted& sorted)
        {
            layer = sorted.OwnSortingLayer().value_or(layer);
            order = sorted.OwnSortingOrder().value_or(order);
        }
    };
    struct Hit {
        Node* node;
        Depth depth;
    };

    void Visit(Node& node, Depth depth, bool clipped)
    {
        if (!node.ActiveSelf() || node.LocalScale().x == 0 || node.LocalScale().y == 0)
            return;
        const Graphic* target = nullptr;
        for (const Component* visual : node.visuals) {
            if (const auto* canvas = dynamic_cast<const Canvas*>(visual)) {
                if (!canvas->IsEnabled())
                    return;
                depth.Follow(*canvas);
                clipped &= !canvas->OwnSortingLayer() && !canvas->OwnSortingOrder();
            } else if (!visual->IsEnabled()) {
                continue;
            } else if (const auto* group = dynamic_cast<const CanvasGroup*>(visual); group && !group->blocksRaycasts) {
                return;
            } else if (const auto* mask = dynamic_cast<const RectMask*>(visual)) {
                clipped |= !mask->GetRect().ContainsScreenPoint(point);
            } else if (const auto* graphic = dynamic_cast<const Graphic*>(visual); graphic && graphic->raycastTarget) {
                target = graphic;
            }
        }
        if (target && (&node == alsoHit || (!clipped && target->GetRect().ContainsScreenPoint(point)))) {
            hits.push_back({&node, depth});
            hits.back().depth.Follow(*target);
        }
        for (Node* child : node.Children())
            Visit(*child, depth, clipped);
    }

    Vec2 point;
    const Node* alsoHit;
    std::vector<Hit> hits;
};

Node* TopmostAt(Vec2 point, const Node* alsoHit = nullptr)
{
    const auto hits = HitSearch(point, alsoHit).TopmostFirst();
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
    return HitSearch(screenPoint, nullptr).TopmostFirst();
}

void EventSystem::Deliver(Node* target, PointerEventKind kind, const PointerEvent& event)
{
    if (!target)
        return;
    switch (kind) {
    case PointerEventKind::Down:
        return Call(*target, &IPressHandler::OnPointerDown, event);
    case PointerEventKind::Up:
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
    event.delta = position - std::exchange(event.position, position);
    event.pointerOver = TopmostAt(position);
    if (!dragged)
        return;

    if (!event.dragging && dragged->ActiveInHierarchy() &&
        glm::distance(position, event.pressPosition) >= DragThreshold) {
        event.dragging = true;
        if (clicked != dragged)
            clicked = nullptr;
        if (pressed != dragged)
            Deliver(std::exchange(pressed, nullptr), PointerEventKind::Up, event);
        PointerEvent first = event;
        first.delta = position - event.pressPosition;
        Deliver(dragged, PointerEventKind::BeginDrag, first);
    }
    if (event.dragging)
        Deliver(dragged, PointerEventKind::Drag, event);
}

void EventSystem::Lift(int finger, bool cancelled)
{
    const auto [event, hit, pressed, clicked, dragged] = std::exchange(pointers[finger], {});
    const bool wobbled = glm::distance(event.position, event.pressPosition) < WobbleRadius;
    const Node* clickable = NearestWith<IClickHandler>(TopmostAt(event.position, wobbled ? hit.Get() : nullptr));

    Deliver(pressed, PointerEventKind::Up, event);
    if (!cancelled && clicked == clickable)
        Deliver(clicked, PointerEventKind::Click, event);
    if (event.dragging)
        Deliver(dragged, PointerEventKind::EndDrag, event);
}

}
