#pragma once

#include "engine/core/Object.h"
#include "framework/DKValue.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace confetti {

/// An event's id, bound to the type of what it carries. GameEvents.h lists them all.
template <class Payload = void>
struct GameEvent {
    int id;
};

/// The event bus. Listeners run at once, inside the dispatch: first those that take the payload, then the others, each
/// in the order in which they were added. One that is added during a dispatch does not hear it, and one whose owner is
/// gone hears nothing more.
///
/// It knows no payload types; use it through Listen, Dispatch, Answer and Ask below.
class GameEventDispatcher {
public:
    static constexpr int EventCount = 168;

    GameEventDispatcher();
    ~GameEventDispatcher();
    static GameEventDispatcher& Instance();

    void addPlainListener(int id, const Object* owner, std::function<void()> listener);
    void addDataListener(int id, const Object* owner, std::function<void(const void*)> listener);
    void addAnsweringListener(int id, const Object* owner, std::function<std::optional<bool>(const void*)> listener);
    void removeEventListener(int id, const Object* owner);
    void removeEventListeners(const Object* owner);

    void dispatch(int id, const void* payload);
    bool dispatchVal(int id, const void* payload);

private:
    struct Channel;

    std::unique_ptr<Channel[]> channels;
};

namespace detail {

/// Makes a member function callable without its object. Any other handler stays as it is.
template <class Owner, class Handler>
auto Bound(Owner* owner, Handler handler)
{
    if constexpr (std::is_member_pointer_v<Handler>)
        return [owner, handler](const auto&... args) -> decltype((owner->*handler)(args...)) {
            return (owner->*handler)(args...);
        };
    else
        return handler;
}

/// Calls the handler with the payload, or with its elements one by one.
template <class Handler, class Payload>
auto Deliver(Handler& handler, const Payload& payload)
{
    if constexpr (std::is_invocable_v<Handler&, const Payload&>)
        return handler(payload);
    else if constexpr (requires { payload.value4; })
        return handler(payload.key, payload.value1, payload.value2, payload.value3, payload.value4);
    else if constexpr (requires { payload.value3; })
        return handler(payload.key, payload.value1, payload.value2, payload.value3);
    else if constexpr (requires { payload.value2; })
        return handler(payload.key, payload.value1, payload.value2);
    else
        return handler(payload.key, payload.value);
}

template <class Payload, class Handler>
auto Unboxing(Handler handler)
{
    return [handler](const void* payload) mutable { return Deliver(handler, *static_cast<const Payload*>(payload)); };
}

}

/// Hears the event for as long as the owner lives. The handler is a callable or a member function of the owner. It
/// takes nothing, the payload, or the elements of a DKValue as parameters of their own:
///
///     void Lamp::OnDragEnd(TamuIndex unit, const Ray& ray);
///     Listen(EGameEvent::DRAGGER_MOVE_END, this, &Lamp::OnDragEnd);
template <class Payload, class Owner, class Handler>
void Listen(GameEvent<Payload> event, Owner* owner, Handler handler)
{
    auto bound = detail::Bound(owner, std::move(handler));
    if constexpr (std::is_invocable_v<decltype(bound)&>)
        GameEventDispatcher::Instance().addPlainListener(event.id, owner, std::move(bound));
    else
        GameEventDispatcher::Instance().addDataListener(event.id, owner, detail::Unboxing<Payload>(std::move(bound)));
}

/// Like Listen, for an event that is asked. The handler returns yes, no, or std::nullopt for "not my business".
template <class Payload, class Owner, class Handler>
void Answer(GameEvent<Payload> event, Owner* owner, Handler handler)
{
    auto listener = detail::Unboxing<Payload>(detail::Bound(owner, std::move(handler)));
    GameEventDispatcher::Instance().addAnsweringListener(event.id, owner, std::move(listener));
}

/// For an owner that lives on, such as a panel that is kept for its next showing.
template <class Payload>
void StopListening(GameEvent<Payload> event, const Object* owner)
{
    GameEventDispatcher::Instance().removeEventListener(event.id, owner);
}

inline void StopListening(const Object* owner)
{
    GameEventDispatcher::Instance().removeEventListeners(owner);
}

inline void Dispatch(GameEvent<> event)
{
    GameEventDispatcher::Instance().dispatch(event.id, nullptr);
}

/// The payload is a copy, so every listener sees it as it was sent.
template <class Payload>
void Dispatch(GameEvent<Payload> event, std::type_identity_t<Payload> payload)
{
    GameEventDispatcher::Instance().dispatch(event.id, &payload);
}

/// Asks every answering listener, then dispatches. True when there was an answer and every answer was yes.
template <class Payload>
bool Ask(GameEvent<Payload> event, std::type_identity_t<Payload> payload)
{
    return GameEventDispatcher::Instance().dispatchVal(event.id, &payload);
}

}
