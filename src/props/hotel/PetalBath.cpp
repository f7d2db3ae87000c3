/*
 * Colours a bath with petals, fades its lapping with the camera's distance and runs a tap. While a
 * bowl is dragged, each collider under it is put to the bath as a question. If the bath accepts,
 * it changes its own pictures, and the bowl ends its drag and asks to be rolled back.
 */
#include "props/hotel/PetalBath.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "framework/AssetbundleModule.h"
#include "framework/timing/KelvoHelper.h"

#include <algorithm>

namespace confetti {
namespace {

constexpr int PetalsScatterSound = 23008;
constexpr int BathLapsSound = 23009;
constexpr int WaterRunsSound = 23010;

/// How far from the camera the bath falls silent.
constexpr float SoundDecayRange = 20;

constexpr const char* IMG_PATH = "images/tamuscene/hotel/";

struct Petals {
    int unitId;
    /// The names of its pictures.
    const char* top;
    const char* bottom;
};

// The id is that of the bowl's unit, which the bowl sends along with its question.
constexpr Petals RosePetals = {14025, "Jiudian_wu1_42_0", "Jiudian_wu1_42_1"};
constexpr Petals VioletPetals = {14026, "Jiudian_wu1_43_0", "Jiudian_wu1_43_1"};

void Scatter(SpriteRenderer& water, const char* picture)
{
    water.sprite = AssetbundleModule::LoadAsset<Sprite>(std::string(IMG_PATH) + picture);
    PlaySmokeEffAtPos(water.GetNode()->Position());
}

}

// The bath

void TamuHolderWaterpool::AddEvent()
{
    OnEveryEntry(&TamuHolderWaterpool::OnSceneLoadedHandle);
    EveryFrame(this, [this] { FadeWithDistance(); });
    Answer(ZQGameEvent::HOTEL_WATERPOOL_PETAL, this,
           [this](TamuIndex, int petalId, const Collider2D* collider) { return ChangePetalHandle(petalId, collider); });
}

// The order matters: FadeWithDistance does nothing without a running clip, and it would set the
// volume to 0 while ifHangUp is still true.
void TamuHolderWaterpool::OnSceneLoadedHandle()
{
    if (!floatingClip)
        floatingClip.Start(BathLapsSound);
    ifHangUp = false;
    FadeWithDistance();
}

// The clip isn't stopped here. FadeWithDistance mutes it the next time it runs.
void TamuHolderWaterpool::StateReset()
{
    TamuHolderAreaDropper::StateReset();
    ifHangUp = true;
}

void TamuHolderWaterpool::FadeWithDistance()
{
    if (!floatingClip)
        return;
    const float distance = glm::distance(Vec2(TrsTamu()->Position()), Vec2(Interact().TamuCam().GetNode()->Position()));
    // Full volume at distance 0, 0.75 at 5, and 0 from 20 on, where the min keeps it from going
    // negative.
    floatingClip->SetVolume(ifHangUp ? 0 : 1 - std::min(distance / SoundDecayRange, 1.f));
}

// No value means that the collider isn't one of this bath's, false that it is but the unit is no
// known petal bowl.
std::optional<bool> TamuHolderWaterpool::ChangePetalHandle(int petalId, const Collider2D* collider)
{
    if (colTrigger != collider && colTrigger2 != collider)
        return std::nullopt;
    for (const Petals& petals : {RosePetals, VioletPetals})
        if (petals.unitId == petalId) {
            Scatter(*spPetalb, petals.bottom);
            Scatter(*spPetalt, petals.top);
            PlaySound(PetalsScatterSound);
            return true;
        }
    return false;
}

// The petals

void TamuDraggerHotelPetal::OnDragMoved(const TamuGesture&)
{
    ScatterOver(Probe(TrsTamu()->Position()));
}

// If the drag was already cut, the bowl has been emptied and only the base's ending is left to do.
// Otherwise a fresh raycast checks the spot where it was let go, and the base is skipped if the
// bath takes the petals.
void TamuDraggerHotelPetal::OnEndDragUnit(TamuGesture& gesture)
{
    // A quick hand lets go between two probes, and the bowl would drop into the water whole.
    if (!IsDraggedBy(gesture) || !ScatterOver(TamuInteractManager::Raycast({TrsTamu()->Position()})))
        TamuDraggerDecorator::OnEndDragUnit(gesture);
}

// Stops at the first hit that accepts, so a bowl over both of the bath's triggers is emptied and
// rolled back once.
bool TamuDraggerHotelPetal::ScatterOver(const Hits& hits)
{
    for (const RaycastHit2D& hit : hits)
        if (Ask(ZQGameEvent::HOTEL_WATERPOOL_PETAL, {UnitIndex(), UnitId(), hit.collider})) {
            CutDrag();
            Dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, UnitIndex());
            return true;
        }
    return false;
}

// The stopcock

void HotelStopcock_CB::AddEvent()
{
    OnOwnTap([this] { SetWaterState(!waterstate); });
    // Leaving stops the sound but keeps waterstate, so applying the same state again brings the
    // sound back.
    OnEveryEntry([this] { SetWaterState(waterstate); });
}

void HotelStopcock_CB::StateReset()
{
    TamuCustomDecoratorBase::StateReset();
    waterClip.Stop();
}

// Switches all particle effects below the unit together. The sound starts only if it isn't playing
// yet, so a repeated call doesn't restart it.
void HotelStopcock_CB::SetWaterState(bool running)
{
    waterstate = running;
    for (ParticleSystem* effect : TrsTamu()->GetAllInChildren<ParticleSystem>())
        effect->SetPlaying(running);
    if (!running)
        waterClip.Stop();
    else if (!waterClip)
        waterClip.Start(WaterRunsSound);
}

}
