#pragma once

#include "engine/core/Routine.h"
#include "framework/TamuIndex.h"
#include "interact/views/IRoleBody.h"

namespace confetti {

class Armature;
class TamuClothesView;

/// An arm or a leg. Its angle is about its root; an arm at 0 points straight up.
struct RoleLimb : RoleBodyPart {
    RoleLimb(Node* root, float restAngle, float lowestAngle, float highestAngle);

    void TurnTo(float angle) const;
    /// The same, as far as the joint allows.
    void ReachTo(float angle) const;
    void Rest() const { TurnTo(restAngle); }
    /// One step of trailing behind a doll that moved that far sideways, or of coming to rest.
    void MoveWithInertia(float moveX);

    float restAngle, lowestAngle, highestAngle;
    float moveVelocity = 0, resetVelocity = 0;
};

/// A doll's body: its poses, the swing of its limbs and its face. Left and right are those of the screen.
class RoleBody final : public IRoleBody {
public:
    /// A play count.
    static constexpr int Endless = 0;

    explicit RoleBody(Node* roleRoot);

    int ReOrder(int baseOrder) override;
    void Wear(const TamuClothesView& outfit);
    void Undress();
    void SetBodyClothesExtraMask(SpritePtr mask) override;

    Node* HandRoot(bool ifLeft) const;
    /// The hand that is nearer to that point.
    EBodyColliderType TargetPosApproachLeftOrRight(Vec2 position) const;
    /// Turns the nearer arm towards something that is carried close by, and tells whether it is that close.
    bool CheckHandheldItemApproaching(Vec2 target);

    void SetAsIdleState();
    void SetAsSeatedState();
    void StandupFromSeatedState() { ifSeated = false; }
    void SetAsLyingState();
    void SetAsHangingState(bool ifLeft);
    void StartDragRole();
    void EndDragRole();

    void PlayHappyAnim(int times);
    void PlayIdleAnim(int times);
    bool IsHoveringOnMouth(const Collider2D* collider) const override;
    bool IsEating() const { return chewing.IsRunning(); }
    /// What it is eating or drinking, or last did.
    TamuIndex EatenFood() const { return eatenFood; }

    /// Whether the limbs swing as it moves.
    bool ifOpenInertia = false;
    bool ifSeated = false;
    bool IfLying = false;
    bool IfHanging = false;

private:
    void Update();
    void StartEatHandle(TamuIndex food);
    void StartDrinkHandle(TamuIndex drink);
    Routine Chew(TamuIndex food, bool swallows);
    Routine GrowGrassOnTheHead();

    Ref<Node> RoleRoot, BodyRoot;
    RoleBodyPart trunk;
    RoleLimb leftArm, rightArm, leftLeg, rightLeg;
    Ref<Armature> face;
    Ref<SpriteRenderer> grass;
    float latestX = 0;
    TamuIndex eatenFood;
    RoutineHandle chewing, growing;
};

}
