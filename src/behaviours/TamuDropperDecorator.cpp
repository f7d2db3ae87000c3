/*
 * Makes a unit fall when no holder takes it, and ties it to what it lands on. A release ends in
 * UnitPlaceFailedTryToDropHandle, which finds a catcher, joins it and only then starts the fall.
 * Being picked up, disposed or told to drop its catcher data goes through LeaveCatcher, which asks
 * the catcher by event to undo the link. The balloon changes only the search, and the doll adds a
 * step for when its scene is hidden.
 */
#include "behaviours/TamuDropperDecorator.h"

#include "behaviours/TamuDropperCatcher.h"
#include "behaviours/TamuPlacerDecoratorBase.h"
#include "interact/AbsTamuScene.h"
#include "interact/UnitMotion.h"

namespace confetti {

TamuDropperDecorator::TamuDropperDecorator(BehaviourArgs& args)
    : TamuBehaviourDecoratorBase(args), DropType(TypeOf<EDropperType>(BehaviourId))
{
    OnOwn(EGameEvent::START_MOVE_DRAGGER, &TamuDropperDecorator::LeaveCatcher);
    OnOwn(EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP, &TamuDropperDecorator::UnitPlaceFailedTryToDropHandle);
    OnOwn(EGameEvent::REMOVE_DROPER_CATCHER_DATA, &TamuDropperDecorator::LeaveCatcher);
    // A unit with a placer waits: its placer tries the holders first and sends
    // UNIT_PLACE_INVALID_TRY_TO_DROP if none takes it.
    OnOwn(EGameEvent::DRAGGER_MOVE_END, [this] {
        if (!As<TamuPlacerDecoratorBase>())
            UnitPlaceFailedTryToDropHandle();
    });
}

void TamuDropperDecorator::SetCatcher(Catcher* newCatcher)
{
    catcher = newCatcher;
}

ITamuUnit* TamuDropperDecorator::Carrier() const
{
    return catcher ? catcher.Get() : TamuBehaviourDecoratorBase::Carrier();
}

TamuDropperDecorator::Catcher* TamuDropperDecorator::FindAValidDropperCatcher() const
{
    const Vec2 position = TrsTamu()->Position();
    Catcher* nearest = nullptr;
    float best = 0;
    for (Catcher* candidate : UnitInScene()->SceneUnitDict.All<Catcher>()) {
        // A catcher that this unit itself carries is passed over, or the unit would end up lying
        // on its own contents.
        if (!candidate->CanBeSearched() || Carries(candidate->TrsTamu()))
            continue;
        const float distance = glm::distance(position, candidate->GetTheLatestPointByDropper(position));
        // On equal distances the catcher met first stays.
        if (!nearest || distance < best) {
            nearest = candidate;
            best = distance;
        }
    }
    return nearest;
}

void TamuDropperDecorator::UnitPlaceFailedTryToDropHandle()
{
    Catcher* target = UnitInScene() ? FindAValidDropperCatcher() : nullptr;
    if (!target)
        return;
    // Joining comes before the fall, because it clears the holder and that stops all motion. It
    // leaves the position alone, so the landing point is still the one the search measured.
    target->SetDropperOnCatcher(*this);
    Motion().Fall(target->GetTheLatestPointByDropper(TrsTamu()->Position()), [this] { OnDropOverHandle(); });
    UnitInScene()->ReorderAll(*target);
}

void TamuDropperDecorator::LeaveCatcher()
{
    // The field is not cleared here: the catcher does that through SetCatcher when it removes the
    // unit.
    if (catcher)
        Dispatch(EGameEvent::MOVE_DROPPER_FROM_DROPPERCATCHER, {UnitIndex(), catcher->UnitIndex()});
}

TamuDropperDecorator::Catcher* TamuDropperBalloon::FindAValidDropperCatcher() const
{
    const auto* placer = As<TamuPlacerDecoratorBase>();
    if (!placer || !placer->IsAfloat())
        return TamuDropperDecorator::FindAValidDropperCatcher();
    // The caller has already made sure that there is a scene. With several balloon catchers the
    // last one listed is used, and with none the balloon stays where it is.
    const auto skies = UnitInScene()->SceneUnitDict.All<TamuDrooperCatcherBalloon>();
    return skies.empty() ? nullptr : skies.back();
}

void TamuDropperRole::AddEvent()
{
    Listen(EGameEvent::ON_SCENE_START_TO_HIDE, this, &TamuDropperRole::OnSceneHideHandle);
}

void TamuDropperRole::OnSceneHideHandle(int hiddenSceneId, int)
{
    if (!UnitInScene() || UnitInScene()->Id() != hiddenSceneId || !DropperCatcher())
        return;
    // Recorded before the return is announced, while the doll still has a catcher and a position
    // to read.
    UnitInScene()->RecordRolePos(
        {UnitIndex(), DropperCatcher()->UnitIndex(), ERoleStoreType::DropperCatcher, TrsTamu()->Position()});
    Dispatch(EGameEvent::RETURN_ROLE_BACK_TO_ROLE_PANEL, UnitIndex());
}

}
