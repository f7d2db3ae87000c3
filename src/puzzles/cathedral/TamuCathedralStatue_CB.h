#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/Animator.h"

namespace confetti {

/// The statue that wants a harp, a drum and a flute. With all three it plays, and its plate opens on a cat that has the
/// cathedral's diamond.
class TamuCathedralStatue_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    struct InstrumentItem {
        int piece;
        /// Where it is let go, and its picture on the statue.
        Ref<Collider2D> trigger;
        Ref<Node> target;
    };

    void AddEvent() override;

    InstrumentItem Slot(int index, int piece) const;
    bool HasAllInstruments() const;
    void InitStatueState();
    void TriggerTargetInstrument(const InstrumentItem& instrument);
    Routine OpenPlate();
    void OnCatTapped();

    const InstrumentItem instruments[3] = {Slot(0, Piece::Harp), Slot(1, Piece::HandDrum), Slot(2, Piece::Flute)};
    Ref<Animator> amtPlate = Need<Animator>("plate");
    Ref<Collider2D> colCat = Need<Collider2D>("plate/main/cat");
};

}
