#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"

#include <string_view>
#include <vector>

namespace confetti {

/// Little lights that are switched one by one, and start off. Each shows its "mask" and plays its "flare" while it is
/// on.
class Bulbs {
public:
    /// The children of that node, each with its collider at that path.
    explicit Bulbs(const Node* parent, std::string_view colliderPath = {});

    /// Switches the one whose collider that is, and tells whether there was one.
    bool Toggle(const Collider2D* collider);

private:
    struct LightItem {
        Ref<Collider2D> colLight;
        Ref<Node> goMask;
        Ref<ParticleSystem> psEff;

        void SetLightState(bool on) const;
    };

    std::vector<LightItem> lights;
};

}
