#pragma once

#include "Stage.h"
#include "engine/core/Node.h"

namespace confetti::playtest {

/// What a word of a script points at: a place on the screen, or a node of the game.
class Target {
public:
    /// A name that nothing answers to at the moment gives a target that does not exist.
    explicit Target(std::string text);

    bool Exists() const { return point || node; }
    /// Active, and neither scaled to nothing nor see-through. It need not be on the screen.
    bool IsShown() const;

    /// Where its middle is on the screen. Fails if it does not exist.
    Vec2 Middle() const;
    /// Where a finger would hit it now, if anywhere.
    std::optional<Vec2> Aim() const;
    /// Brings it onto the screen if need be, and aims. Fails if it is hidden or covered.
    Vec2 Reach(Stage& stage) const;

    std::string text;
    std::optional<Vec2> point;
    Ref<Node> node;

private:
    bool IsHitAt(Vec2 screenPoint) const;
};

}
