#pragma once

#include "engine/physics/Physics2D.h"
#include "framework/DKValue.h"
#include "framework/TamuIndex.h"

#include <vector>

namespace confetti {

/// A hit, and the unit whose collider it is.
using HitPair = DKValue<TamuIndex, RaycastHit2D>;
using HitPairs = std::vector<HitPair>;
using Hits = std::vector<RaycastHit2D>;

inline bool IsAmong(const Collider2D* collider, const Hits& hits)
{
    for (const RaycastHit2D& hit : hits)
        if (collider && hit.collider == collider)
            return true;
    return false;
}

/// What one finger is doing in the scene. The manager reuses one for each finger; copy it to keep it.
struct TamuGesture {
    int FingerIndex = 0;
    /// What the touch began on and may select, topmost unit first.
    HitPairs RaycastRes;
    /// The collider that the finger has hold of: that of the first hit, until a drag is handed over.
    Ref<Collider2D> FirstCollider;
    /// At the start of a touch this reads as if the camera were not lifted.
    Vec2 ScreenPos{0};
    /// The point of the world that is under the finger.
    Vec2 WorldPos{0};
    /// This touch has become a drag. A click follows it all the same.
    bool Dragged = false;

    bool BeganOn(TamuIndex unit) const { return !RaycastRes.empty() && RaycastRes.front().key == unit; }
    bool Holds(const Collider2D* collider) const { return collider && FirstCollider == collider; }
};

}
