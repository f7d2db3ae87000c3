/*
 * Adds sounds, smoke and motion to what the base holders already do when a unit is put on or taken
 * off. The placing and removing overrides call their base class first and then start or stop their
 * effect, so the effect follows the contents as they are after the change. The floating holders
 * share Bobbers, which keeps one endless tween per unit index; whoever starts a bob there has to
 * stop it when the unit leaves.
 */
#include "holders/SeashoreHolders.h"

#include "engine/core/Random.h"
#include "holders/SeashoreSounds.h"

namespace confetti {
namespace {

constexpr const char* HD_ANIM_NAME = "hd";
constexpr const char* PUMP_ANIM_NAME = "dj";

constexpr float BobSeconds = 2.5f;
constexpr Vec3 BobTop{0, 0.15f, 0}, BobSinking{0, 0.1f, 0};
constexpr float LongestBobPause = 1.5f;

}

Node* TamuHolderBarbecue::SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType)
{
    Node* node = TamuHolderNormal::SetPlacerOnHolder(hit, placer, holdType);
    // A null node means that the base class refused the unit, so nothing may smoke, sizzle or be
    // reported as grilled.
    if (!node)
        return nullptr;
    PlayFoodSmoke(placer);
    // The sizzle is one loop for the whole grill, so a second piece of food joins the one that is
    // running.
    if (!foodClip)
        foodClip.Start(Sound::Sizzle);
    Dispatch(EGameEvent::FOOD_BEEN_GRILLED, placer.UnitIndex());
    return node;
}

void TamuHolderBarbecue::RemovePlacer(TamuPlacerDecoratorBase& placer)
{
    TamuHolderNormal::RemovePlacer(placer);
    // Tested after the base class has let the unit go, so the unit being taken off no longer
    // counts. With two on the grill, the first removal leaves one and the sizzle goes on.
    if (ContainedUnits().Empty())
        foodClip.Stop();
}

void TamuHolderBarbecue::StateReset()
{
    TamuHolderNormal::StateReset();
    foodClip.Stop();
}

bool TamuHolderBalloonCharger::CanBeSelected(const HitPair& current, const HitPairs&) const
{
    return current.value.collider == colCharger;
}

void TamuHolderBalloonCharger::Init()
{
    dbCharger->Play(HD_ANIM_NAME, 1);
}

void TamuHolderBalloonCharger::OnClickHandle()
{
    // A tap during a stroke is dropped, so each charge belongs to one full stroke. The idle
    // animation, or a stroke that has ended, lets the tap through.
    if (dbCharger->State() == PUMP_ANIM_NAME && dbCharger->IsPlaying())
        return;
    dbCharger->Play(PUMP_ANIM_NAME, 1);
    PlaySound(Sound::PumpPuffs);
    // An empty pump still moves and puffs but charges nothing. With several units on it, only the
    // first is charged.
    if (!ContainedUnits().Empty())
        Dispatch(ZQGameEvent::CHARGE_BALLOON, ContainedUnits().All().front()->UnitIndex());
}

void Bobbers::Start(const ITamuUnit& unit, float pause)
{
    // A bob that the unit already has is killed first, so that two tweens never pull at the same
    // node.
    Stop(unit.UnitIndex());
    const Vec3 rest = unit.TrsTamu()->LocalPosition();
    // The path is relative to where the unit is now: from a local y of 1 it goes to 1.15, then
    // 1.1, then back to 1. Ending at the start lets the loop repeat without a jump.
    const Tween bob = LocalMoveAlong(&unit, unit.TrsTamu(), {rest + BobTop, rest + BobSinking, rest}, BobSeconds);
    TweenerDict[unit.UnitIndex()] =
        Sequence(&unit).Append(bob.SetEase(Ease::Linear)).AppendInterval(pause).SetLoops(Tween::Endless);
}

void Bobbers::Stop(TamuIndex unit)
{
    // Taking the entry out of the map also forgets the tween. A unit that has no bob is simply
    // ignored.
    if (const auto entry = TweenerDict.extract(unit))
        entry.mapped().Kill();
}

void Bobbers::StopAll()
{
    for (const auto& [unit, bob] : std::exchange(TweenerDict, {}))
        bob.Kill();
}

void TamuHolderSeaFloat::DropOverHandle(TamuPlacerDecoratorBase& placer)
{
    PlayWaterSplashAtPos(placer.TrsDropRoot()->Position());
    // Runs when the fall has ended, so the landing place becomes the bob's rest. Started any
    // earlier, the bob would fight the fall.
    bobbers.Start(placer);
}

void TamuHolderSeaFloat::RemovePlacer(TamuPlacerDecoratorBase& placer)
{
    TamuHolderAreaDropper::RemovePlacer(placer);
    bobbers.Stop(placer.UnitIndex());
}

Node* TamuHolderSkyFloating::SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType)
{
    Node* node = TamuHolderUntouchable::SetPlacerOnHolder(hit, placer, holdType);
    if (node)
        bobbers.Start(placer);
    return node;
}

/// Each has a pause of its own, so that they do not move in step.
void TamuHolderSkyFloating::SetDefaultPlacer(TamuPlacerDecoratorBase& placer, int holdType)
{
    // Calls the base class directly, since this class's own SetPlacerOnHolder would start the bob
    // without a pause.
    TamuHolderUntouchable::SetPlacerOnHolder({}, placer, holdType);
    bobbers.Start(placer, Random::Range(0.0f, LongestBobPause));
}

void TamuHolderSkyFloating::RemovePlacer(TamuPlacerDecoratorBase& placer)
{
    TamuHolderUntouchable::RemovePlacer(placer);
    bobbers.Stop(placer.UnitIndex());
}

void TamuHolderSkyFloating::StateReset()
{
    TamuHolderUntouchable::StateReset();
    bobbers.StopAll();
}

}
