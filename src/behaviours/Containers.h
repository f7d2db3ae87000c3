#pragma once

#include "behaviours/TamuDraggerDecorator.h"
#include "engine/render/Renderer.h"

namespace confetti {

/// The dragger of something that is full or empty, and is filled by what is poured on it. It has its first state from
/// the moment it is made, in a scene or not.
class TamuDraggerWaterContainer : public TamuDraggerDecorator {
public:
    enum class EWaterState { Invalid = 0, Full = 1, Empty = 2 };

    using TamuDraggerDecorator::TamuDraggerDecorator;

    EWaterState WaterState() const { return waterState; }
    /// A change comes with its effect.
    void SetWaterState(EWaterState value);

protected:
    void AddEvent() override;
    void Init() override { InitState(); }

    virtual void InitState() { ChangeWaterState(EWaterState::Empty, false); }
    /// An override draws the state, after calling its base.
    virtual void ChangeWaterState(EWaterState value, bool /*ifEff*/) { waterState = value; }
    /// A drink that is meant for units of its row was poured on that collider, which may be anyone's.
    virtual void FullfillHandle(const Collider2D* collider, int contentId);

private:
    EWaterState waterState = EWaterState::Invalid;
};

/// Shows its "full" only while it is full.
class TamuDraggerWCShowhide : public TamuDraggerWaterContainer {
public:
    using TamuDraggerWaterContainer::TamuDraggerWaterContainer;

protected:
    void Init() override;
    virtual void InitNodes() { spFull = Need<SpriteRenderer>("full"); }
    void ChangeWaterState(EWaterState value, bool ifEff) override;

    Ref<SpriteRenderer> spFull;
};

/// A cup. A doll at whose mouth it is held drinks it.
class TamuDraggerDrinkableWCShowhide : public TamuDraggerWCShowhide {
public:
    using TamuDraggerWCShowhide::TamuDraggerWCShowhide;

protected:
    void AddEvent() override;
    void OnDragMoved(const TamuGesture& gesture) override;
    /// Whether a doll would drink now. From a plain cup it is happy to pretend.
    virtual bool BeenEatenEventValid() const { return true; }
};

/// The unit ids of the fruits that make juice, which are also the ids of their juices.
namespace Fruit {
inline constexpr int Apple = 12059;
inline constexpr int Kiwi = 12060;
inline constexpr int Banana = 12061;
inline constexpr int Orange = 12062;
inline constexpr int Grapes = 12063;
}

/// A glass that shows which juice is in it. Its row names the one that it starts with, or 0.
class TamuDraggerJuiceCup final : public TamuDraggerDrinkableWCShowhide {
public:
    using TamuDraggerDrinkableWCShowhide::TamuDraggerDrinkableWCShowhide;

private:
    void InitNodes() override { spFull = Need<SpriteRenderer>("juice"); }
    void InitState() override;
    void ChangeWaterState(EWaterState value, bool ifEff) override;
    void FullfillHandle(const Collider2D* collider, int contentId) override;
    bool BeenEatenEventValid() const override { return WaterState() == EWaterState::Full; }
    int DragSound() const override { return 0; }

    int curJuiceId = 0;
};

}
