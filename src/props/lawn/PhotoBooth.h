#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"

namespace confetti {

/// The camera's flash and birdie, which are in front of the photos that slide out.
class PhotographCover_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

    void StateReset() override;

private:
    void AddEvent() override;

    const Ref<Animator> amt_photograph = Need<Animator>();
};

/// Shows the picture that was taken for it. The picture's memory goes with the last sprite that shows it.
class Photo_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;

    const Ref<SpriteRenderer> spPhoto = Need<SpriteRenderer>("photo");
};

}
