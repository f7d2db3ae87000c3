#pragma once

#include "engine/animation/Tween.h"

namespace confetti {

class ITamuUnit;

/// How a unit moves by itself: it falls, slides home, grows and shrinks. A unit has one way to go at a time, whoever
/// sent it. The way is kept in its parent's space, so a surface that moves takes it along.
class UnitMotion {
public:
    explicit UnitMotion(ITamuUnit& unit) : unit(unit) {}

    /// Lets it fall and bounce until its drop node rests at that point of the world.
    void Fall(Vec2 landing, std::function<void()> landed = {});
    /// From where it is to that local position; by default it slows down.
    void Slide(Vec2 localPosition, float seconds, Ease ease = Ease::OutCubic);
    bool IsMoving() const { return way.IsRunning(); }
    /// Leaves it where it is.
    void Stop();
    /// Puts it where it was going, at the size that it was going to have, now.
    void Finish();

    /// The height of its sort node once it has landed.
    float RestingSortHeight() const;

    void ScaleTo(Vec3 scale, float seconds);
    void StopScaling() { scaling.Kill(); }
    void SetScale(Vec3 scale);

private:
    ITamuUnit& unit;
    Tween way, scaling;
    std::optional<Vec3> localLanding;
};

}
