#pragma once

#include "behaviours/Containers.h"
#include "props/common/DragOutSpawner.h"

#include <array>

namespace confetti {

/// The ice cart. Its colliders "1", "2" and "3" each hand out one kind of helping.
class SeashoreLeftDesk_CB : public DragOutSpawner {
public:
    using DragOutSpawner::DragOutSpawner;

protected:
    using Menu = std::array<int, 3>;

    /// The unit ids, in the order of the colliders' names.
    virtual Menu AreaUnitDict() const;

private:
    int UnitIdAt(const Node& grip) const override;
};

/// The trays of food for the barbecue.
class SeashoreRihgtDeskFoodArea_CB final : public SeashoreLeftDesk_CB {
public:
    using SeashoreLeftDesk_CB::SeashoreLeftDesk_CB;

private:
    Menu AreaUnitDict() const override;
};

/// The drinks machine. The children of "trigger" are its spouts, each named by the number of its drink. The fourth and
/// the fifth share a place: a tap there lights the fire, or puts it out, and the hot drink and the cold one swap.
class SeashoreCoffeeTrigger_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    void Init() override { ChangeFireState(false); }

    void RegisterSpouts() const;
    void ChangeFireState(bool lit);

    const Ref<Node> goFire = Need("fire");
    const Ref<Collider2D> colTrigger4 = Need<Collider2D>("trigger/4"), colTrigger5 = Need<Collider2D>("trigger/5");
};

/// A cup that fills with the drink of the spout under which it is held. All cups of its row fill with it.
class TamuDraggerSeashoreCoffeeCup final : public TamuDraggerDrinkableWCShowhide {
public:
    using TamuDraggerDrinkableWCShowhide::TamuDraggerDrinkableWCShowhide;

private:
    struct Spout {
        Ref<Collider2D> collider;
        int drinkId;
    };

    void AddEvent() override;
    void OnDragMoved(const TamuGesture& gesture) override;
    void FullfillHandle(const Collider2D* collider, int drinkId) override;

    std::vector<Spout> spouts;
};

}
