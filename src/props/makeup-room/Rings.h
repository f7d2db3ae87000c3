#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/render/Renderer.h"
#include "props/common/Bulbs.h"

namespace confetti {

/// The ring table. Its big ring opens the ring maker, and what is made there drops onto the counter.
class MakeupRoomRing_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;

    void OnClickHandle(const TamuGesture& gesture);
    void MakeRing(const SpritePtr& gem, Vec2 gemOffset, const SpritePtr& setting, Vec2 settingOffset);

    const Ref<Collider2D> colRing = Need<Collider2D>("ring");
    Bulbs Lights{Need("lights"), "trigger"};
};

/// A ring, which shows the gem and the setting that it was made with.
class RingTemplate_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;

    void ShowParts(const SpritePtr& gem, Vec2 gemOffset, const SpritePtr& setting, Vec2 settingOffset);

    const Ref<SpriteRenderer> spAddon1 = Need<SpriteRenderer>("addon1");
    const Ref<SpriteRenderer> spAddon2 = Need<SpriteRenderer>("addon2");
};

}
