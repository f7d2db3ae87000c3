#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <optional>

namespace confetti {

class ITamuUnit;

/// What the scene asks of the screen around it. See TamuInteractManager::SetHud.
class ISceneHud {
public:
    /// The strip is open, and neither it nor its rows are sliding.
    virtual bool CanTakeRole() const = 0;
    /// The point of the UI's world under that screen point, if it lies in the strip's drop zone.
    virtual std::optional<Vec3> PointInDropZone(Vec2 screenPoint) const = 0;
    /// These put a doll that has left its scene into the strip, with and without slides.
    virtual void AddRoleAtPos(ITamuUnit& role, Vec3 position) = 0;
    virtual void AddRoleAtPosImmediately(ITamuUnit& role, Vec3 position) = 0;

    /// Flies a sparkle to the bag, from that point of the screen.
    virtual void PlayFlowEff(Vec2 screenPoint, std::function<void()> finish) = 0;

protected:
    ~ISceneHud() = default;
};

}
