#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "behaviours/TamuDraggerDecorator.h"
#include "engine/render/Renderer.h"
#include "holders/TamuHolderAreaDropper.h"

// The hotel's bath, its petals and its tap.

namespace confetti {

/// The bath. It laps more loudly the nearer the camera is, and takes the colour of the petals that are held over it.
class TamuHolderWaterpool final : public TamuHolderAreaDropper {
public:
    using TamuHolderAreaDropper::TamuHolderAreaDropper;

    void StateReset() override;

private:
    void AddEvent() override;

    void OnSceneLoadedHandle();
    void FadeWithDistance();
    std::optional<bool> ChangePetalHandle(int petalId, const Collider2D* collider);

    Ref<SpriteRenderer> spPetalt = Need<SpriteRenderer>("petal_t"), spPetalb = Need<SpriteRenderer>("petal_b");
    Ref<Collider2D> colTrigger = Need<Collider2D>("trigger"), colTrigger2 = Need<Collider2D>("trigger2");
    LoopSound floatingClip;
    /// The player has left the scene.
    bool ifHangUp = false;
};

/// A bowl of petals. Held over the bath, or let go there, it empties itself and goes back to its place.
class TamuDraggerHotelPetal final : public TamuDraggerDecorator {
public:
    using TamuDraggerDecorator::TamuDraggerDecorator;

    void OnEndDragUnit(TamuGesture& gesture) override;

private:
    void OnDragMoved(const TamuGesture& gesture) override;
    /// Whether a bath among those hits took the petals.
    bool ScatterOver(const Hits& hits);
};

/// A tap turns its water on and off.
class HotelStopcock_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

    void StateReset() override;

private:
    void AddEvent() override;
    void Init() override { SetWaterState(false); }

    void SetWaterState(bool running);

    bool waterstate = false;
    LoopSound waterClip;
};

}
