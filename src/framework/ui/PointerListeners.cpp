#include "framework/ui/PointerListeners.h"

#include "engine/ui/EventSystem.h"
#include "framework/Extensions.h"
#include "framework/GameConfig.h"
#include "framework/audio/AudioModule.h"

namespace confetti {
namespace {

/// The hits that a listener may pass an event to, topmost first. They all lie below it, so that no event can come
/// back. A finger that has left the listener is taken to be where it came down.
std::vector<Ref<Node>> HitsBelow(const Node* listener, const PointerEvent& event, int layerNum)
{
    if (layerNum == 1)
        return {};
    for (const Vec2 point : {event.position, event.pressPosition}) {
        const std::vector<Node*> hits = EventSystem::RaycastAll(point);
        const auto own = std::find_if(hits.rbegin(), hits.rend(), [&](Node* hit) { return hit->IsWithin(listener); });
        if (own == hits.rend())
            continue;
        std::vector<Ref<Node>> below(own.base(), hits.end());
        if (layerNum > 0 && std::ssize(below) >= layerNum)
            below.resize(layerNum - 1);
        return below;
    }
    return {};
}

}

UUIEventMultListener* UUIEventMultListener::Get(Node* node, int layerNum, bool ifPlayCommonAudio)
{
    auto* listener = node->Get<UUIEventMultListener>();
    if (!listener) {
        listener = node->Add<UUIEventMultListener>();
        listener->layerNum = layerNum;
        listener->ifPlayCommonAudio = ifPlayCommonAudio;
    }
    return listener;
}

UUIEventMultListener* UUIEventMultListener::Get(Node* node, std::vector<std::string> layerNames)
{
    if (!node->Get<UUIEventMultListener>())
        Get(node, -1)->layerNames = std::move(layerNames);
    return node->Get<UUIEventMultListener>();
}

void UUIEventMultListener::OnPointerClick(const PointerEvent& event)
{
    if (OnClick) {
        OnClick(GetNode());
        PassEvent(event, PointerEventKind::Click);
        if (ifPlayCommonAudio)
            PlaySound(GameConfig::COMMON_UI_CLICK_AUDIO_ID);
    }
    if (OnClickRetData) {
        OnClickRetData(GetNode(), event);
        PassEvent(event, PointerEventKind::Click);
    }
}

void UUIEventMultListener::OnPointerDown(const PointerEvent& event)
{
    if (OnDown) {
        OnDown(GetNode());
        PassEvent(event, PointerEventKind::Down);
    }
    if (OnDownWithData) {
        OnDownWithData(GetNode(), event);
        PassEvent(event, PointerEventKind::Down);
    }
}

void UUIEventMultListener::OnPointerUp(const PointerEvent& event)
{
    if (OnUp) {
        OnUp(GetNode());
        PassEvent(event, PointerEventKind::Up);
    }
}

void UUIEventMultListener::OnBeginDrag(const PointerEvent& event)
{
    OnDragBegin(GetNode());
    OnBeginDragWithData(GetNode(), event);
}

void UUIEventMultListener::OnDrag(const PointerEvent& event)
{
    OnDragging(GetNode());
    OnDragWithData(GetNode(), event);
}

void UUIEventMultListener::OnEndDrag(const PointerEvent& event)
{
    OnDragEnd(GetNode());
    OnDragEndWithData(GetNode(), event);
}

void UUIEventMultListener::PassEvent(const PointerEvent& event, PointerEventKind kind) const
{
    for (Node* hit : HitsBelow(GetNode(), event, layerNames.empty() ? layerNum : 0)) {
        if (hit->Get<UUIEventMultListener>() && (layerNames.empty() || Contains(layerNames, hit->name))) {
            EventSystem::Deliver(hit, kind, event);
            return;
        }
    }
}

UUDragEventMultListener* UUDragEventMultListener::Get(Node* node, int layerNum)
{
    auto* listener = node->Get<UUDragEventMultListener>();
    if (!listener) {
        listener = node->Add<UUDragEventMultListener>();
        listener->layerNum = layerNum;
    }
    return listener;
}

void UUDragEventMultListener::OnBeginDrag(const PointerEvent& event)
{
    Report(OnBeginDragWithData, event, PointerEventKind::BeginDrag);
}

void UUDragEventMultListener::OnDrag(const PointerEvent& event)
{
    Report(OnDragWithData, event, PointerEventKind::Drag);
}

void UUDragEventMultListener::OnEndDrag(const PointerEvent& event)
{
    Report(OnEndDragWithData, event, PointerEventKind::EndDrag);
}

void UUDragEventMultListener::Report(const Callback<Node*, const PointerEvent&>& callback, const PointerEvent& event,
                                     PointerEventKind kind) const
{
    if (!callback)
        return;
    callback(GetNode(), event);
    for (Node* hit : HitsBelow(GetNode(), event, layerNum))
        if (hit)
            EventSystem::Deliver(hit, kind, event);
}

}
