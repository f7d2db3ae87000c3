/*
 * Reads a flower's unit id from the name of the grabbed bucket, and lets a hanging plant play one
 * shake at a time.
 */
#include "props/ready-room/Plants.h"

#include <charconv>

namespace confetti {
namespace {

constexpr const char* IDLE_ANIM_NAME = "name";
constexpr const char* SHAKE_ANIM_NAME = "shake";

}

int ReadyroomBouquetArea_CB::UnitIdAt(const Node& grip) const
{
    // A name that does not begin with a number leaves this value as it is, so that bucket gives
    // Nothing.
    int unitId = Nothing;
    std::from_chars(grip.name.data(), grip.name.data() + grip.name.size(), unitId);
    return unitId;
}

void ReadyroomTopPlant_CB::AddEvent()
{
    OnOwnTap([this] {
        if (!shaking.IsRunning())
            shaking = Run(Shake());
    });
}

void ReadyroomTopPlant_CB::Init()
{
    amtPlant->SetTrigger(IDLE_ANIM_NAME);
}

Routine ReadyroomTopPlant_CB::Shake()
{
    amtPlant->SetTrigger(SHAKE_ANIM_NAME);
    if (const int sound = CustomBehaviourCfg.relatedIntVal)
        PlaySound(sound);
    co_await amtPlant->Finished(SHAKE_ANIM_NAME);
    amtPlant->SetTrigger(IDLE_ANIM_NAME);
}

}
