#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "holders/SeatHolders.h"

namespace confetti {

/// The camera. A tap takes a picture of the pergola, which slides out as a new unit and hangs there until it is taken.
class TamuHolderPhotograph final : public TamuHolderDecorator {
public:
    using TamuHolderDecorator::TamuHolderDecorator;

    void StateReset() override;

private:
    void AddEvent() override;
    void Init() override;
    void OnClickHandle();
    Routine TakePhoto();

    const Ref<Camera> camPhoto = Need<Camera>("photoCam");
    const Ref<Collider2D> colCam = Need<Collider2D>("cam");
    RoutineHandle shooting;
};

/// The board for photos. Each hangs a little askew, in the nearest of its "areas".
class TamuHolderPhotoShelf final : public TamuHolderDecorator {
public:
    using TamuHolderDecorator::TamuHolderDecorator;

    Node* SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType) override;

private:
    Vec2 NearestPlaceTo(Vec2 point) const;

    const Ref<Node> areas = Need("areas");
};

/// A place to pose for the camera: a seat on which a doll stands.
class TamuHolderLawnPhotographArea final : public TamuHolderReplacedOnce {
public:
    using TamuHolderReplacedOnce::TamuHolderReplacedOnce;

private:
    void SetPointTypeHolderPlacerPos(TamuPlacerDecoratorBase& placer, Node* node) override;
    void SetRoleAsSitPos(TamuIndex) override {}
};

/// Rocks for as long as someone sits in it.
class TamuHolderRockingChair final : public TamuHolderReplacedOnce {
public:
    using TamuHolderReplacedOnce::TamuHolderReplacedOnce;

    Node* SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType) override;
    void RemovePlacer(TamuPlacerDecoratorBase& placer) override;

private:
    std::string HoldRootPath() const override { return "main/holdRoot"; }
    void Init() override;
    void SetPointTypeHolderPlacerPos(TamuPlacerDecoratorBase& placer, Node* node) override;

    const Ref<Animator> amtRoot = Need<Animator>();
};

}
