/*
 * Takes each flower bed through a cycle: Origin, Sprout, CanPickUp, PickedUp and back to Origin. A
 * watering event starts the growth or cuts it short, and the drag-out base hands out the flower
 * once UnitIdAt offers it. The waits are routines that hold a reference to their bed, while water
 * and pulls may change its state in between.
 */
#include "props/hotel/HotelSoilField_CB.h"

#include "engine/animation/Tween.h"
#include "engine/core/Node.h"
#include "framework/Extensions.h"
#include "services/AnalyticsModule.h"

namespace confetti {
namespace {

constexpr int FlowerGrowsSound = 23003;
constexpr int FlowerPulledSound = 23004;

constexpr const char* SPROUT_ANIM_NAME = "hd1";
constexpr float WAIT_DURATION = 3;
constexpr float SCALE_ANIM_DURATION = 1;

}

void HotelSoilField_CB::AddEvent()
{
    DragOutSpawner::AddEvent();
    Listen(ZQGameEvent::TRY_TO_WATERING_SOIL, this, [this](const Collider2D* watered) {
        for (SoilItem& bed : Plants)
            if (bed.colPlant == watered)
                Water(bed);
    });
}

void HotelSoilField_CB::Init()
{
    for (Node* root : Need("plants")->Children()) {
        // The node's name must be a number: one named "7" would grow unit 7.
        const SoilItem& bed = Plants.emplace_back(SoilItem{ParseInt(root->name), root->Need<Collider2D>("collider"),
                                                           root->Need("origin"), root->Need<Armature>("plant")});
        bed.dbAnim->GetNode()->SetActive(false);
    }
}

// Asks UnitIdAt, so touch and hand-out follow the same rule. A hit may have no collider, hence the
// first test.
bool HotelSoilField_CB::CanBeSelected(const HitPair& current, const HitPairs&) const
{
    return current.value.collider && UnitIdAt(*current.value.collider->GetNode()) != Nothing;
}

int HotelSoilField_CB::UnitIdAt(const Node& grip) const
{
    for (const SoilItem& bed : Plants)
        if (bed.colPlant->GetNode() == &grip && bed.soilState == ESoilState::CanPickUp)
            return bed.unitId;
    return Nothing;
}

void HotelSoilField_CB::OnHandedOut(Node& grip, ITamuUnit& unit)
{
    DragOutSpawner::OnHandedOut(grip, unit);
    PlaySound(FlowerPulledSound);
    for (SoilItem& bed : Plants)
        if (bed.colPlant->GetNode() == &grip)
            Run(Regrow(bed));
}

// A second watering only sets the state, and the loop in Grow ends when it sees that. Water on a
// ready or pulled bed does nothing and isn't counted.
void HotelSoilField_CB::Water(SoilItem& bed)
{
    if (bed.soilState == ESoilState::Origin)
        Run(Grow(bed));
    else if (bed.soilState == ESoilState::Sprout)
        bed.soilState = ESoilState::CanPickUp;
    else
        return;
    AnalyticsModule::Hotel_FloweringTimes();
}

Routine HotelSoilField_CB::Grow(SoilItem& bed)
{
    bed.soilState = ESoilState::Sprout;
    PlaySound(FlowerGrowsSound);
    bed.trsOrigin->SetActive(false);
    bed.dbAnim->GetNode()->SetActive(true);
    bed.dbAnim->Play(SPROUT_ANIM_NAME, 1);

    // More water makes it ready sooner, and it may even be pulled before it is full grown.
    while (bed.soilState == ESoilState::Sprout && bed.dbAnim->IsPlaying())
        co_await NextFrame();
    // Checked again, since the bed may have been watered and even pulled during the wait. Setting
    // it regardless would make a pulled bed ready once more.
    if (bed.soilState == ESoilState::Sprout)
        bed.soilState = ESoilState::CanPickUp;
}

// The bed stays PickedUp through the 3 second pause and the 1 second of growing, so water has no
// effect for about 4 seconds.
Routine HotelSoilField_CB::Regrow(SoilItem& bed)
{
    bed.soilState = ESoilState::PickedUp;
    bed.dbAnim->GetNode()->SetActive(false);
    co_await Seconds(WAIT_DURATION);

    // Shrunk before it is shown, or the seedling would appear at full size for a moment.
    bed.trsOrigin->SetLocalScale(Vec3(0));
    bed.trsOrigin->SetActive(true);
    co_await ScaleTo(this, bed.trsOrigin, Vec3(1), SCALE_ANIM_DURATION);
    bed.soilState = ESoilState::Origin;
}

}
