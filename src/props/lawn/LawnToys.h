#pragma once

#include "props/common/DragOutSpawner.h"

namespace confetti {

/// The wedding cake, which never runs out of slices.
class LawnCartCake_CB final : public DragOutSpawner {
public:
    using DragOutSpawner::DragOutSpawner;

private:
    static constexpr int CakeSliceId = 12150;

    int UnitIdAt(const Node&) const override { return CakeSliceId; }
};

/// A string of coloured bulbs that a tap switches. It does nothing against the dark.
class LawnColorfulLight_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override
    {
        OnOwnTap([this] { goLight->SetActive(!goLight->ActiveSelf()); });
    }
    void Init() override
    {
        Need("flare")->SetActive(false);
        goLight->SetActive(false);
    }

    const Ref<Node> goLight = Need("light");
};

}
