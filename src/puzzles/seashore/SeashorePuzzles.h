#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/render/Renderer.h"
#include "holders/TamuHolderAreaDropper.h"

// The way to the seashore's diamond: a scroll under the grill's table shows a pattern, the dance floor's tiles are lit
// in that pattern, and the DJ's desk rises.

namespace confetti {

/// The grill's table. A tap draws its curtain, and a tap on the scroll behind that holds it up.
class TamuHolderSeashoreRightDesk final : public TamuHolderAreaDropper {
public:
    using TamuHolderAreaDropper::TamuHolderAreaDropper;

    bool CanBeSelected(const HitPair& current, const HitPairs&) const override;

private:
    void AddEvent() override;
    void Init() override { ChangeState(false); }

    void ChangeState(bool open);
    void ShowTip() const;

    const Ref<Collider2D> colTips = Need<Collider2D>("tip");
    const Ref<Collider2D> colOn = Need<Collider2D>("state/on"), colOff = Need<Collider2D>("state/off");
};

/// The tiles, which are its children. A tap lights one or darkens it. The pattern counts only once the scroll has been
/// read, and then the tiles stay as they are.
class PlatformGrid_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    struct GridItem {
        Ref<Collider2D> colTrigger;
        /// Its lit look.
        Ref<SpriteRenderer> spImg;
        bool lit = false;
        Tween fade = {};
    };

    void AddEvent() override;
    void Init() override;

    void OnClickHandle(const TamuGesture& gesture);
    bool ShowsPattern() const;

    std::vector<GridItem> Grids;
};

/// The DJ's desk, which rises off the diamond when the tiles are right.
class TamuHolderPlatformDJ final : public TamuHolderAreaDropper {
public:
    using TamuHolderAreaDropper::TamuHolderAreaDropper;

    bool CanBeSelected(const HitPair& current, const HitPairs&) const override;

private:
    std::string HoldRootPath() const override { return "main/holdRoot"; }
    void AddEvent() override;
    void Init() override;

    Routine Rise();

    const Ref<Animator> amtMain = Need<Animator>("main");
    const Ref<Collider2D> colDiamond = Need<Collider2D>("main/diamond");
};

}
