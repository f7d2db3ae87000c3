#pragma once

#include "behaviours/TamuDraggerDecorator.h"
#include "engine/animation/Armature.h"
#include "puzzles/cathedral/CathedralDoors.h"
#include "puzzles/cathedral/Cathedralbox_CB.h"

// The way to the lawn's diamond: the frame gives a key, the key opens the box, and the lamp in it wakes the spirit.

namespace confetti {

/// Each of its buttons turns up the picture of its own name. The key hangs in one of them.
class LawnPhotographFrame_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    void OnClickHandle(const TamuGesture& gesture);
    Routine TurnUp(std::string picture);

    const Ref<Animator> amtFrame = Need<Animator>();
    const Ref<Node> trsLabel = Need("label");
    const Ref<Collider2D> colKey = Need<Collider2D>("target/r/key");
    RoutineHandle turning;
};

/// The lamp's box, which stays shut until the frame's key is used on its door.
class LawnBox_CB final : public Cathedralbox_CB {
public:
    using Cathedralbox_CB::Cathedralbox_CB;

private:
    int TargetCollectedId() const override { return Piece::Lamp; }
    bool ClickCheckValidate() const override { return IsUsed(Piece::FrameKey); }

    void AddEvent() override;
    void OnSceneLoadedHandle() override;
    void Unlock();

    const Ref<Collider2D> colFrontdoor = Need<Collider2D>("base/front_door");
    LockHint hint{this, Need<Animator>("main")};
};

/// The tree spirit sleeps, and cannot be moved, until it is given the lamp. It thanks the player with a diamond.
class TamuDraggerTreeSprite final : public TamuDraggerNormal {
public:
    using TamuDraggerNormal::TamuDraggerNormal;

    bool IsGrip(const Collider2D* collider) const override { return ifUnlock && TamuDraggerNormal::IsGrip(collider); }

private:
    void AddEvent() override;
    void SetUnlocked(bool unlocked);
    void Wake();

    const Ref<Armature> dbAnim = TrsTamu()->GetInChildren<Armature>();
    bool ifUnlock = false;
};

/// The sleeping spirit's dream of the lamp.
class SpiritPuzzleTip_CB final : public CathedralDoorTip_CB {
public:
    using CathedralDoorTip_CB::CathedralDoorTip_CB;

private:
    EPuzzleEvent TargetPuzzleEvent() const override { return EPuzzleEvent::LAWN_TREE_SPRITE_UNLOCKED; }
    void AddEvent() override;
    /// The spirit sends that at every tap, while it still wants the lamp.
    void ReceiveTriggerHandle(int) override {}
};

}
