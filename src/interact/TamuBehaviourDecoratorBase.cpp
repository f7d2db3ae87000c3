/*
 * Gives behaviour layers their shared plumbing. Each layer owns the one inside it and hands on
 * what it does not handle itself, so a call on the outermost layer travels inwards. The helpers
 * filter the manager's gestures and the event bus down to this unit or its scene, and send other
 * units on their way by dispatching events.
 */
#include "interact/TamuBehaviourDecoratorBase.h"

#include "interact/AbsTamuScene.h"

namespace confetti {

// The base class is initialised before the members, so args.inner is still full when it is read
// and is moved out only afterwards.
TamuBehaviourDecoratorBase::TamuBehaviourDecoratorBase(BehaviourArgs& args)
    : ITamuUnit(*args.inner), BehaviourId(args.behaviourId), Result(args.behaviourResId), ClassName(args.className),
      inner(std::move(args.inner))
{
}

void TamuBehaviourDecoratorBase::SetUp()
{
    // Listeners come first, so that they also hear what Init sets off.
    AddEvent();
    Init();
}

// The search starts one layer in and stops before the innermost unit, which has no Decorator and
// must not reach the static_cast. With method 0 or no match, the next layer gets the call.
void TamuBehaviourDecoratorBase::ReOrder(int baseOrder, bool ifSaveOrder)
{
    // The row may name the kind of layer that does the laying.
    if (const int method = TamuUnitCfg().specificOrderMethod)
        for (ITamuUnit* layer = inner.get(); layer->Decorator(); layer = layer->Decorator())
            if (KindOf(static_cast<TamuBehaviourDecoratorBase*>(layer)->BehaviourId) == KindOf(method))
                return layer->ReOrder(baseOrder, ifSaveOrder);
    inner->ReOrder(baseOrder, ifSaveOrder);
}

bool TamuBehaviourDecoratorBase::CanBeSelected(const HitPair& current, const HitPairs& triggers) const
{
    return inner->CanBeSelected(current, triggers);
}

ITamuUnit* TamuBehaviourDecoratorBase::SpawnUnit(int unitId, Vec2 position) const
{
    ITamuUnit* unit = TamuInteractUtils::MakeUnit(unitId, UnitInScene());
    if (unit) {
        unit->TrsTamu()->SetXY(position);
        // Laid from the top of this unit's own orders.
        unit->LayFrom(RenderOrder().OrderMax);
    }
    return unit;
}

void TamuBehaviourDecoratorBase::HandDragTo(const ITamuUnit& unit, const TamuGesture& gesture)
{
    Dispatch(EGameEvent::FORCE_TO_BEGIN_DRAG_TARGET_DRAGGER, {unit.UnitIndex(), gesture.FingerIndex});
}

void TamuBehaviourDecoratorBase::LetGo(const ITamuUnit& unit)
{
    const Hits hits = TamuInteractManager::Raycast({unit.TrsDropRoot()->Position()});
    if (hits.empty())
        return Dispatch(EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP, unit.UnitIndex());
    Dispatch(EGameEvent::PASS_RAYCAST_RES_PLACE_OR_DROP_CHECK, {unit.UnitIndex(), hits});
}

ITamuUnit* TamuBehaviourDecoratorBase::Neighbour(int unitId) const
{
    return UnitInScene() ? UnitInScene()->SceneUnitDict.FindById(unitId) : nullptr;
}

bool TamuBehaviourDecoratorBase::IsInShownScene() const
{
    // Without the first test, a unit with no scene would count as shown before any scene is, since
    // both sides would be null.
    return UnitInScene() && UnitInScene() == Interact().CurScene();
}

void TamuBehaviourDecoratorBase::OnOwnGesture(Signal<TamuGesture&>& event, std::function<void(TamuGesture&)> handler)
{
    event.Add(this, [index = UnitIndex(), handler = std::move(handler)](TamuGesture& gesture) {
        if (gesture.BeganOn(index))
            handler(gesture);
    });
}

void TamuBehaviourDecoratorBase::OnEntry(std::function<void()> handler, bool onlyFirst)
{
    // The bus copies its listeners, so what they remember is shared.
    const auto entered = std::make_shared<bool>(false);
    // The exchange stands last in the condition, so another scene's loading does not use up the
    // first entry.
    Listen(EGameEvent::ON_SCENE_LOAD_FINISH, this, [this, handler, onlyFirst, entered](int sceneId) {
        if (UnitInScene() && UnitInScene()->Id() == sceneId && !(std::exchange(*entered, true) && onlyFirst))
            handler();
    });
}

}
