#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/PointerEvent.h"

namespace confetti {

enum class PointerEventKind;

/// A place for one callback, which ends with its owner. Setting it again replaces the callback.
template <class... Args>
class Callback {
public:
    /// The handler is a callable or a member function of the owner; it takes all of the arguments or none.
    template <class Owner, class Handler>
    void Set(Owner* owner, Handler handler)
    {
        signal.Clear();
        signal.Add(owner, std::move(handler));
    }

    void Clear() { signal.Clear(); }
    explicit operator bool() const { return !signal.Empty(); }
    void operator()(Args... args) const { signal(args...); }

private:
    Signal<Args...> signal;
};

/// Turns the touches on a UI node into callbacks, each of which is given that node. It can pass a click, press or
/// release on to a listener underneath.
class UUIEventMultListener final : public Component, public IPressHandler, public IClickHandler, public IDragHandler {
public:
    /// The node's listener. The settings count only if it has none yet.
    static UUIEventMultListener* Get(Node* node, int layerNum = 1, bool ifPlayCommonAudio = true);
    /// A new one passes its events only to a listener on a node with one of these names.
    static UUIEventMultListener* Get(Node* node, std::vector<std::string> layerNames);

    Callback<Node*> OnClick, OnDown, OnUp, OnDragBegin, OnDragging, OnDragEnd;
    Callback<Node*, const PointerEvent&> OnClickRetData, OnDownWithData;
    Callback<Node*, const PointerEvent&> OnBeginDragWithData, OnDragWithData, OnDragEndWithData;

    /// How many hits deep an event may travel, this one included; 0 or less for no limit.
    int layerNum = 1;
    std::vector<std::string> layerNames;
    /// OnClick comes with the common click sound.
    bool ifPlayCommonAudio = true;

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void PassEvent(const PointerEvent& event, PointerEventKind kind) const;
};

/// Makes a node a button: a click calls the handler and plays the common click sound.
template <class Owner, class Handler>
void OnClick(Node* button, Owner* owner, Handler handler)
{
    UUIEventMultListener::Get(button)->OnClick.Set(owner, std::move(handler));
}

/// Turns the drags on a UI node into callbacks, and can pass them on to whatever is underneath.
class UUDragEventMultListener final : public Component, public IDragHandler {
public:
    static UUDragEventMultListener* Get(Node* node, int layerNum = 1);

    Callback<Node*, const PointerEvent&> OnBeginDragWithData, OnDragWithData, OnEndDragWithData;
    /// How many hits get a drag, this one included; 0 or less for all.
    int layerNum = 1;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void Report(const Callback<Node*, const PointerEvent&>& callback, const PointerEvent& event,
                PointerEventKind kind) const;
};

}
