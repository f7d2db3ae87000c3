/*
 * Builds one switchable light per child of a node and flips the one whose collider was tapped; the
 * mask's active state is the only record of whether a light is on.
 */
#include "props/common/Bulbs.h"

namespace confetti {

Bulbs::Bulbs(const Node* parent, std::string_view colliderPath)
{
    for (Node* bulb : parent->Children()) {
        lights.push_back(
            {bulb->Need<Collider2D>(colliderPath), bulb->Need("mask"), bulb->Need<ParticleSystem>("flare")});
        lights.back().SetLightState(false);
    }
}

bool Bulbs::Toggle(const Collider2D* collider)
{
    // A null collider switches nothing.
    for (const LightItem& light : lights)
        if (collider && light.colLight == collider) {
            light.SetLightState(!light.goMask->ActiveSelf());
            return true;
        }
    return false;
}

void Bulbs::LightItem::SetLightState(bool on) const
{
    goMask->SetActive(on);
    if (psEff)
        psEff->SetPlaying(on);
}

}
