#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "holders/SeatHolders.h"
#include "props/common/Bulbs.h"
#include "props/common/ClickChangeLightIntensity_CB.h"

namespace confetti {

/// The bulbs around the dressing table's mirror.
class MakeupMirrorLight_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;

    Bulbs Lights{Need("light")};
};

/// A lamp that beats its wings. Each switching stops or starts them.
class MakeuproomButterflyLight_CB final : public ClickChangeLightIntensity_CB {
public:
    using ClickChangeLightIntensity_CB::ClickChangeLightIntensity_CB;

private:
    void Init() override;
    void InitNodes() override { ChangeStatObj = Need("main/target"); }
    void ChangeStat(bool lit) override;

    Routine StartFlapping();

    const Ref<Animator> animator = Need<Animator>();
    bool flapping = true;
};

/// The tall mirror, whose camera shows whoever stands before it.
class MakeupRoomMirror_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

    void ReOrder(int baseOrder, bool ifSaveOrder) override;

private:
    void Init() override;

    const Ref<SpriteRenderer> sp = Need<SpriteRenderer>("bg");
    const Ref<Canvas> canvas = TrsTamu()->GetInChildren<Canvas>();
};

/// The aquarium in the wall. A tap makes all its fish blow bubbles.
class MakeupWall_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override { OnOwnTap(&MakeupWall_CB::BlowBubbles); }

    void BlowBubbles();
};

/// The stage, on which one doll stands, under spotlights that are switched one by one.
class TamuHolderMakeupCenterPlatform final : public TamuHolderReplacedOnce {
public:
    using TamuHolderReplacedOnce::TamuHolderReplacedOnce;

    bool CanBeSelected(const HitPair& current, const HitPairs&) const override;

private:
    void AddEvent() override;
    void SetRoleAsSitPos(TamuIndex) override {}
    void SetRoleAsStandupPos(TamuIndex) override {}

    const Ref<Node> trsLights = Need("lights");
    Bulbs Lights{trsLights};
};

}
