#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/Animator.h"
#include "interact/LockHint.h"
#include "props/common/ClickChangeLightIntensity_CB.h"

// The way into the treasure room. Nothing in there answers while its door is shut.

namespace confetti {

/// The treasure room's door. The keycard unlocks it; from then on taps open and shut it. Every run starts with it shut.
class CathedralLockedDoor_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

    /// False while there is no such door.
    static bool IsOpen();

private:
    static constexpr int RelatedPuzzlePropId = Piece::Keycard;

    void AddEvent() override;
    void Init() override;

    void Unlock();
    void Swing();
    void SetOpen(bool open);

    Ref<Node> goOn = Need("on");
    Ref<Node> goOff = Need("off");
    Ref<Collider2D> colDoor = goOff->GetInChildren<Collider2D>();
};

/// The hint over a lock, as a unit of its own. Its row names the piece that the lock wants.
class CathedralDoorTip_CB : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

protected:
    /// The key that says that the lock is open.
    virtual EPuzzleEvent TargetPuzzleEvent() const { return EPuzzleEvent::CATHEDRAL_DOOR_UNLOCKED; }

    void AddEvent() override;
    virtual void ReceiveTriggerHandle(int pieceId);

    LockHint hint{this, Need<Animator>("main")};
};

/// The hatch in the treasure room's wall, behind which the wall key hangs.
class CathedralKeyholeDoor_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;

    void OnSceneLoadedHandle();
    void OnClickHandle(const TamuGesture& gesture);
    Routine Swing();

    Ref<Animator> amtKeyhole = Need<Animator>();
    Ref<Collider2D> colKey = Need<Collider2D>("key");
    Ref<Collider2D> colDoor = Need<Collider2D>("door");
    bool isOpen = false;
    RoutineHandle swinging;
};

/// The treasure room's lamp.
class CathedralHideroomLightCtrl_CB final : public ClickChangeLightIntensity_CB {
public:
    using ClickChangeLightIntensity_CB::ClickChangeLightIntensity_CB;

private:
    void ClickHandle() override;
};

/// The glass wall in front of the treasure room, which takes every touch while the door is shut.
class CathedralHideroomMask_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

    bool CanBeSelected(const HitPair&, const HitPairs&) const override { return true; }

private:
    void AddEvent() override;

    Ref<Node> goMask = Need("mask");
};

}
