#pragma once

#include "Stage.h"
#include "interact/ITamuUnit.h"

namespace confetti::playtest {

/// What a word of a script points at: a place on the screen, a unit, or a node of either the UI or a unit.
class Target {
public:
    /// A name that nothing answers to at the moment gives a target that does not exist.
    explicit Target(std::string text);

    bool Exists() const { return point || node; }
    /// Active, and neither scaled to nothing nor see-through. It need not be on the screen.
    bool IsShown() const;

    /// Where its middle is on the screen. Fails if it does not exist.
    Vec2 Middle() const;
    /// Where on the screen something is let go to land on it: a holder's trigger, or else its middle.
    Vec2 LandingPlace() const;
    /// Where a finger would hit it now, if anywhere.
    std::optional<Vec2> Aim() const;
    /// Swipes until it is in the middle of the screen.
    void Centre(Stage& stage) const;
    /// The same, if it is a part of the scene that is at or beyond the edge of the screen.
    void Reveal(Stage& stage) const;
    /// Moves a finger that is down until it, or what it carries, is on this; by way of the screen's edge if need be.
    void BringHere(Stage& stage, int finger) const;
    /// Brings it onto the screen if need be, and aims. Fails if it is hidden or covered.
    Vec2 Reach(Stage& stage) const;

    std::string text;
    std::optional<Vec2> point;
    Ref<Node> node;
    /// The unit that it is, or is a node of.
    Ref<ITamuUnit> unit;

private:
    bool IsHitAt(Vec2 screenPoint) const;
};

}
