#pragma once

#include "interact/ITamuUnit.h"

#include <optional>
#include <set>
#include <string>

namespace confetti::playtest {

/// What is wrong with where the puzzle pieces are, if anything: each is to be found, in the bag or used, and only one.
std::optional<std::string> MisplacedPiece();

/// Watches some play, and then judges what it has left behind once everything should be at rest.
class Soundness final : public Object {
public:
    Soundness();
    /// At any moment: fails on a unit that was let go, and that nothing has taken or caught.
    void Glance() const;
    /// Fails on a unit left in the air or in a drag, a doll lost or doubled, a drag sound that still loops, or a puzzle
    /// piece lost or doubled.
    void Check() const;

private:
    std::multiset<int> dolls;
    std::set<TamuIndex> moved;
};

}
