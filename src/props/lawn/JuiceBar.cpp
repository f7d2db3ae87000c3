/*
 * Turns fruit into juice and hands the juice on to the jug. A fruit carried over the mixer sends
 * its id in an event, the mixer swaps its picture in a short routine, and a second event gives the
 * id to the jug if something stands on the mixer. One table supplies the pictures and colours for
 * both.
 */
#include "props/lawn/JuiceBar.h"

#include "framework/AssetbundleModule.h"

#include <algorithm>

namespace confetti {
namespace {

constexpr int MixerWhirsSound = 11029;

constexpr const char* IMG_AB_NAME = "images/tamuscene/lawn/";

struct Juice {
    int fruitId;
    /// The names of its pictures.
    const char* inMixer;
    const char* inJug;
    /// From 0 to 255.
    Vec3 color;
};

constexpr Juice Juices[] = {
    {Fruit::Orange, "Cao_shiwu_57", "Cao_shiwu_47", {255, 126, 49}},
    {Fruit::Apple, "Cao_shiwu_56", "Cao_shiwu_60", {149, 200, 40}},
    {Fruit::Kiwi, "Cao_shiwu_56", "Cao_shiwu_60", {149, 200, 40}},
    {Fruit::Grapes, "Cao_shiwu_59", "Cao_shiwu_62", {165, 28, 155}},
    {Fruit::Banana, "Cao_shiwu_58", "Cao_shiwu_61", {255, 229, 165}},
};

/// Null for what gives none.
const Juice* JuiceOf(int fruitId)
{
    const Juice* found = std::ranges::find(Juices, fruitId, &Juice::fruitId);
    return found == std::end(Juices) ? nullptr : found;
}

SpritePtr LoadSprite(const char* name)
{
    return AssetbundleModule::LoadAsset<Sprite>(std::string(IMG_AB_NAME) + name);
}

}

// The mixer

void TamuHolderFruitMixer::AddEvent()
{
    // Fruit that arrives during a mix is ignored. An id without juice is stopped here too, which
    // lets Mix use JuiceOf without a null check.
    Listen(ZQGameEvent::TRY_TO_ADD_FRUIT_TO_MIXER, this, [this](int fruitId) {
        if (JuiceOf(fruitId) && !mixing.IsRunning())
            mixing = Run(Mix(fruitId));
    });
}

void TamuHolderFruitMixer::Init()
{
    spJuice->sprite = LoadSprite(JuiceOf(Fruit::Orange)->inMixer);
}

Routine TamuHolderFruitMixer::Mix(int fruitId)
{
    co_await NextFrame();
    spJuice->sprite = LoadSprite(JuiceOf(fruitId)->inMixer);
    // Looked up after the frame's wait, so what stands on the mixer by then counts. With nothing
    // there, the jug keeps its old juice.
    if (ContainedUnits().Count() > 0)
        Dispatch(ZQGameEvent::CHANGE_JUICEBOTTLE_FRUIT, fruitId);
    PlaySmokeEffAtPos(spJuice->GetNode()->Position());
    PlaySound(MixerWhirsSound);
}

// The jug

void TamuDraggerMixerCup::AddEvent()
{
    Listen(ZQGameEvent::CHANGE_JUICEBOTTLE_FRUIT, this, &TamuDraggerMixerCup::SetCurFruitId);
    Listen(EGameEvent::ON_SCENE_LOAD_FINISH, this, [this](int) { SetCurFruitId(Fruit::Orange); });
}

// An unknown id changes nothing, so id, picture and stream always match.
void TamuDraggerMixerCup::SetCurFruitId(int fruitId)
{
    const Juice* juice = JuiceOf(fruitId);
    if (!juice)
        return;
    curFruitId = fruitId;
    spImg->sprite = LoadSprite(juice->inJug);
    // Scales to the range 0 to 1: orange's 255, 126, 49 become about 1, 0.49, 0.19.
    stream->color = Color(juice->color / 255.f, 1);
}

// The fruit

void TamuDraggerFirePowder::OnDragMoved(const TamuGesture&)
{
    const Hits hits = Probe(TrsTamu()->Position());
    // The neighbour is looked up only if the probe hit something.
    const ITamuUnit* target = hits.empty() ? nullptr : Neighbour(TargetUnitId());
    if (target && std::ranges::any_of(hits, [target](const RaycastHit2D& hit) { return target->Owns(hit.collider); })) {
        // Ends the drag first, as TriggerEvent asks for the unit to be rolled back.
        CutDrag();
        TriggerEvent();
    }
}

// The rollback comes last, so the smoke rises where the fruit was dropped in. A busy mixer ignores
// the fruit, but it is rolled back all the same.
void TamuDraggerFruitMixerIngredient::TriggerEvent()
{
    Dispatch(ZQGameEvent::TRY_TO_ADD_FRUIT_TO_MIXER, UnitId());
    PlaySmokeEffAtPos(TrsTamu()->Position());
    Dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, UnitIndex());
}

}
