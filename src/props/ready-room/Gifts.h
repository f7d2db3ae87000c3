#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"

namespace confetti {

/// A gift box in one of three wrappings. A tap unwraps it, and what was inside takes its place.
class GiftTemplate_CB : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

protected:
    void Init() override { ChangeOutfit(); }
    virtual void ChangeOutfit();

private:
    void AddEvent() override;
    void Unwrap();
};

/// A gift that is there from the start, in its own wrapping. Its row names what is inside.
class DefaultPackedGift_CB final : public GiftTemplate_CB {
public:
    using GiftTemplate_CB::GiftTemplate_CB;

private:
    void Init() override;
    void ChangeOutfit() override {}
};

/// For the holder of a box's lid: what is in the box, which its row names, shows only while the lid is off.
class GiftboxSyncState_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    void FindBox();

    Ref<Node> boxContents;
};

}
