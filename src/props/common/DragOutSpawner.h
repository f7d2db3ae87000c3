#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"

namespace confetti {

/// The base of a prop that hands out things: a drag that starts on it makes a new unit under the finger, and goes on as
/// a drag of that unit. It serves one finger at a time.
class DragOutSpawner : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

protected:
    static constexpr int Nothing = 0;

    void AddEvent() override;

    /// The id of the unit that a drag on that node of its own would get now, or Nothing.
    virtual int UnitIdAt(const Node& grip) const = 0;
    /// The finger has the new unit. By default stars fly.
    virtual void OnHandedOut(Node& grip, ITamuUnit& unit);

private:
    void OnBeginDragHandle(const TamuGesture& gesture);

    std::optional<int> servedFinger;
};

}
