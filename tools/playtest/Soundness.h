#pragma once

#include "interact/ITamuUnit.h"

#include <set>

namespace confetti::playtest {

/// Watches some play, and then judges what it has left behind once everything should be at rest.
class Soundness final : public Object {
public:
    Soundness();
    /// At any moment: fails on a unit that was let go, and that nothing has taken or caught.
    void Glance() const;
    /// Fails on a unit left in the air or in a drag, a doll lost or doubled, or a drag sound that still loops.
    void Check() const;

private:
    std::multiset<int> dolls;
    std::set<TamuIndex> moved;
};

}
