#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"

namespace confetti {

/// The painting over the tea table. A tap slides it up inside its frame, and uncovers the flute and the scroll that
/// shows the rose window's order.
class CathedralWallpaint_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;

    void InitFluteState();
    void SlideOpen();

    Ref<Collider2D> colMain = Need<Collider2D>("paint/main");
    Ref<Collider2D> colFlute = Need<Collider2D>("paint/flute");
    Ref<Collider2D> colRoll = Need<Collider2D>("paint/roll");
    bool hasSlid = false;
};

}
