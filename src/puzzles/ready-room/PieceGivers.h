#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/Animator.h"

namespace confetti {

/// The crown on its stand. A tap lifts it, and the necklace is underneath.
class ReadyroomCrownCase_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    void Close();
    void Open();

    Ref<Animator> amtCrown = Need<Animator>();
    Ref<Collider2D> colNecklace = Need<Collider2D>("necklace"), colCover = Need<Collider2D>("cover");
};

/// The rats' house. A round of whack-a-mole that is won opens its door on the shoes.
class MoleDoor_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    void Close();
    Routine Open();

    Ref<Animator> amtDoor = Need<Animator>("door");
    Ref<Collider2D> colShoe = Need<Collider2D>("door/shoe");
    bool readyToOpen = false;
};

}
