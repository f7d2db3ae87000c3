#pragma once

#include "engine/core/Routine.h"
#include "framework/audio/AudioModule.h"
#include "framework/events/GameEvents.h"
#include "interact/BehaviourResult.h"
#include "interact/Effects.h"
#include "interact/Pieces.h"
#include "interact/TamuInteractManager.h"
#include "interact/TamuInteractUtils.h"

namespace confetti {

/// The base of every behaviour: one layer of a unit. docs/behaviours.md shows how to write one.
///
/// A subclass takes its constructor with `using`, and finds its nodes in its members' initialisers. The factory then
/// calls AddEvent and Init, before it wraps the next layer: inner layers can be found by then, outer ones not yet.
/// Whatever it listens to, runs or tweens with `this` as the owner ends with the unit.
class TamuBehaviourDecoratorBase : public ITamuUnit {
public:
    explicit TamuBehaviourDecoratorBase(BehaviourArgs& args);

    /// For the factory.
    virtual void SetUp();

    ITamuUnit* Decorator() const final { return inner.get(); }
    void ChangeCurSceneToTargetScene(AbsTamuScene* scene) override { inner->ChangeCurSceneToTargetScene(scene); }
    ITamuUnit* Carrier() const override { return inner->Carrier(); }
    void ReOrder(int baseOrder, bool ifSaveOrder) override;
    bool IsStoredInSceneUnits() const override { return inner->IsStoredInSceneUnits(); }
    bool CanBeSelected(const HitPair& current, const HitPairs& triggers) const override;
    void StateReset() override { inner->StateReset(); }

    const int BehaviourId;
    const BehaviourResult Result;
    /// As the class table spells it.
    const std::string_view ClassName;

protected:
    /// Says what it listens to. The bases of the kinds need no call from here; any other base class does.
    virtual void AddEvent() {}
    /// Sets how it looks at first, and starts what always runs.
    virtual void Init() {}

    /// A node of its own view, or that node's component. A miss is a logged error.
    Node* Need(std::string_view path) const { return TrsTamu()->Need(path); }
    template <class T>
    T* Need(std::string_view path = {}) const
    {
        return TrsTamu()->Need<T>(path);
    }

    // A handler is a member function or a callable. It takes what is named here, or nothing.

    /// An event whose payload is, or begins with, this unit's index. The handler takes the rest of the payload.
    template <class Payload, class Handler>
    void OnOwn(GameEvent<Payload> event, Handler handler)
    {
        Listen(event, this, [this, call = Bound(handler)](const Payload& payload) {
            if constexpr (std::is_same_v<Payload, TamuIndex>) {
                if (payload == UnitIndex())
                    call();
            } else if (payload.key == UnitIndex()) {
                auto withoutKey = [&call](TamuIndex, const auto&... rest) { call(rest...); };
                detail::Deliver(withoutKey, payload);
            }
        });
    }

    /// A touch that began on this unit has ended, perhaps after a drag. These handlers take the TamuGesture.
    template <class Handler>
    void OnOwnTap(Handler handler)
    {
        OnOwnGesture(Interact().ClickEvent, Bound(handler));
    }
    /// The same, for one of its colliders.
    template <class Handler>
    void OnOwnTap(Ref<Collider2D> collider, Handler handler)
    {
        OnOwnTap([collider, call = Bound(handler)](TamuGesture& gesture) {
            if (gesture.Holds(collider))
                call(gesture);
        });
    }
    /// A tap that was no drag, for a unit that can also be carried.
    template <class Handler>
    void OnOwnStillTap(Handler handler)
    {
        OnOwnTap([call = Bound(handler)](TamuGesture& gesture) {
            if (!gesture.Dragged)
                call(gesture);
        });
    }
    template <class Handler>
    void OnOwnTouch(Handler handler)
    {
        OnOwnGesture(Interact().TouchStartEvent, Bound(handler));
    }
    template <class Handler>
    void OnOwnDragStart(Handler handler)
    {
        OnOwnGesture(Interact().DragStartEvent, Bound(handler));
    }
    template <class Handler>
    void OnOwnDrag(Handler handler)
    {
        OnOwnGesture(Interact().DraggingEvent, Bound(handler));
    }
    template <class Handler>
    void OnOwnDragEnd(Handler handler)
    {
        OnOwnGesture(Interact().DragEndEvent, Bound(handler));
    }

    /// Its scene is shown. All the scene's units are there by then, and in their places.
    template <class Handler>
    void OnEveryEntry(Handler handler)
    {
        OnEntry(Bound(handler), false);
    }
    /// The same, once in a run.
    template <class Handler>
    void OnFirstEntry(Handler handler)
    {
        OnEntry(Bound(handler), true);
    }

    /// That piece from the bag was let go on that collider, and is used up. Anywhere else it is refused.
    template <class Handler>
    void OnPieceUsed(int pieceId, Ref<Collider2D> target, Handler handler)
    {
        TakePiece(this, pieceId, std::move(target), Bound(handler));
    }

    RoutineHandle Run(Routine routine) const { return StartRoutine(this, std::move(routine)); }

    /// Makes a unit in this one's scene, with its root at that point of the world. Null if the tables lack it.
    ITamuUnit* SpawnUnit(int unitId, Vec2 position) const;
    /// From now on that finger drags the other unit, which follows it and is let go by itself.
    static void HandDragTo(const ITamuUnit& unit, const TamuGesture& gesture);
    /// Offers the unit to whatever lies at its foot, as if a finger had let it go there, so that one made above a
    /// table lands on it; a plain drop knows only catchers such as the floor. With nothing there it falls.
    static void LetGo(const ITamuUnit& unit);
    /// The layer of that class of any unit; null if it has none, or is gone.
    template <class T>
    static T* LayerOf(TamuIndex index)
    {
        const ITamuUnit* unit = Interact().FindUnit(index);
        return unit ? unit->As<T>() : nullptr;
    }
    /// The first unit of its scene that was made from that row.
    ITamuUnit* Neighbour(int unitId) const;
    bool IsInShownScene() const;

    /// A row that ought to exist; an empty one if not, of which the look-up has complained.
    template <class Row>
    static const Row& RowOrEmpty(const Row* row)
    {
        static const Row empty;
        return row ? *row : empty;
    }

private:
    template <class Member, class Class>
    static Class* ClassOf(Member Class::*);

    /// A callable that hands the handler its arguments, or none if it takes none.
    template <class Handler>
    auto Bound(Handler handler)
    {
        if constexpr (std::is_member_pointer_v<Handler>)
            return [self = static_cast<decltype(ClassOf(handler))>(this), handler](auto&&... args) {
                if constexpr (std::is_invocable_v<Handler, decltype(self), decltype(args)...>)
                    (self->*handler)(args...);
                else
                    (self->*handler)();
            };
        else
            return [handler](auto&&... args) {
                if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>)
                    handler(args...);
                else
                    handler();
            };
    }

    void OnOwnGesture(Signal<TamuGesture&>& event, std::function<void(TamuGesture&)> handler);
    void OnEntry(std::function<void()> handler, bool onlyFirst);

    std::unique_ptr<ITamuUnit> inner;
};

}
