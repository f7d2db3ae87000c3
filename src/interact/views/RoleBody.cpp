/*
 * Poses one doll, swings its limbs and runs its face animation. Each frame Update turns the
 * sideways movement of RoleRoot into limb angles, but only while ifOpenInertia is set;
 * CheckHandheldItemApproaching clears that flag when it aims an arm itself. The pose setters write
 * angles directly, and ifSeated and IfLying then tell Update, EndDragRole and Chew what to leave
 * alone. Eating, drinking and grass arrive as events that carry the body they are meant for, so
 * each handler compares that with itself first.
 */
#include "interact/views/RoleBody.h"

#include "engine/animation/Armature.h"
#include "framework/events/GameEvents.h"
#include "framework/timing/KelvoHelper.h"
#include "interact/TamuInteractManager.h"
#include "interact/UnitMotion.h"
#include "interact/views/PlainViews.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace confetti {
namespace {

// Degrees, for the left side. The right side mirrors them.
constexpr float ArmRest = 153.7f;
constexpr float ArmRaised = 93.563f;
constexpr float LegSwing = 25;
constexpr float LegSeated = -22.08f;
constexpr float BodyLying = -81.95f;
constexpr float BodyHanging = 7.9f;
constexpr float ArmHanging = 70.4f;

// Measured from the root of the arm, not from the hand.
constexpr float HANDHELD_APPROACHING_THRESHOLD = 2;
constexpr float ROLE_ROTATE_THRESHOLD = 0.02f;
constexpr float ROLE_ROTATE_RATIO = 5;
constexpr float ROLE_MOVE_SMOOTH_TIME = 0.01f;
constexpr float ROLE_RESET_SMOOTH_TIME = 0.02f;

constexpr auto IdleClip = "moren";
constexpr auto HappyClip = "xiao";
constexpr auto EatClip = "chi";
constexpr auto SleepClip = "shuijiao";
constexpr float DB_ANIM_FADE_TIME = 0.2f;
constexpr float EAT_FOOD_DURATION = 1.5f;
constexpr float GrassSeconds = 3;

}

RoleLimb::RoleLimb(Node* root, float restAngle, float lowestAngle, float highestAngle)
    : RoleBodyPart(root), restAngle(restAngle), lowestAngle(lowestAngle), highestAngle(highestAngle)
{
    Rest();
}

void RoleLimb::TurnTo(float angle) const
{
    root->SetLocalAngles({0, 0, angle});
}

void RoleLimb::ReachTo(float angle) const
{
    TurnTo(std::clamp(angle, lowestAngle, highestAngle));
}

void RoleLimb::MoveWithInertia(float moveX)
{
    // A limb trails against the movement: a step of 1 to the right takes a leg from 0 towards -5
    // and the left arm from 153.7 towards 148.7. The same step would take the right arm past its
    // limit, so it stays at rest; each arm swings out only when the doll moves away from its side.
    // The target is smoothed once more on the way, with a velocity of its own.
    const float current = root->LocalAngles().z;
    const float target = std::abs(moveX) <= ROLE_ROTATE_THRESHOLD
                             ? SmoothDamp(current, restAngle, resetVelocity, ROLE_RESET_SMOOTH_TIME)
                             : std::clamp(current - ROLE_ROTATE_RATIO * moveX, lowestAngle, highestAngle);
    TurnTo(SmoothDamp(current, target, moveVelocity, ROLE_MOVE_SMOOTH_TIME));
}

// Members are set up in the order the class declares them, so BodyRoot must stay ahead of all that
// is found through it. The right arm swaps its limits as well as their signs, -153.7 to -93.563,
// because std::clamp needs the lower one first.
RoleBody::RoleBody(Node* roleRoot)
    : IRoleBody(roleRoot), RoleRoot(roleRoot), BodyRoot(roleRoot->Need("bodyRoot")), trunk(BodyRoot->Need("body/body")),
      leftArm(BodyRoot->Need("body/l_arm"), ArmRest, ArmRaised, ArmRest),
      rightArm(BodyRoot->Need("body/r_arm"), -ArmRest, -ArmRest, -ArmRaised),
      leftLeg(BodyRoot->Need("body/l_leg"), 0, -LegSwing, LegSwing),
      rightLeg(BodyRoot->Need("body/r_leg"), 0, -LegSwing, LegSwing),
      face(BodyRoot->Need("head/db_head")->GetOrAdd<Armature>()),
      grass(BodyRoot->Need("head/grass")->GetOrAdd<SpriteRenderer>())
{
    ColliderTypeDict.emplace_back(BodyRoot->Need<Collider2D>("body/larm_collider"), EBodyColliderType::LeftHand);
    ColliderTypeDict.emplace_back(BodyRoot->Need<Collider2D>("body/rarm_collider"), EBodyColliderType::RightHand);
    ColliderTypeDict.emplace_back(BodyRoot->Need<Collider2D>("head/mouse"), EBodyColliderType::Mouse);
    grass->GetNode()->SetActive(false);

    // This gives the face its sorting group now, so that a change of layer reaches it.
    face->SetSortingOrder(0);
    PlayIdleAnim(Endless);
    // When a happy clip ends, the face returns to idle by itself. The end of another clip changes
    // nothing here.
    face->Completed.Add(this, [this](const std::string& clip) {
        if (clip == HappyClip)
            face->FadeIn(IdleClip, DB_ANIM_FADE_TIME, Endless);
    });

    EveryFrame(this, &RoleBody::Update);
    Listen(EGameEvent::START_EAT, this, [this](const IRoleBody* body, TamuIndex food) {
        if (body == this)
            StartEatHandle(food);
    });
    Listen(EGameEvent::START_DRINK, this, [this](const IRoleBody* body, TamuIndex food) {
        if (body == this)
            StartDrinkHandle(food);
    });
    // A request that comes while the grass is showing is dropped; it does not lengthen the time.
    Listen(EGameEvent::START_GROWING_GRASS, this, [this](const IRoleBody* body) {
        if (body == this && !growing.IsRunning())
            growing = StartRoutine(this, GrowGrassOnTheHead());
    });
}

// Each part starts from the order that the one before it returned, so the sequence of calls is the
// stacking: back headwear, limbs, trunk, face, grass, fore headwear, then what the left and right
// hands hold.
int RoleBody::ReOrder(int baseOrder)
{
    int order = BackHeadwearReorderAct(baseOrder + 1);
    for (const RoleLimb* limb : {&leftArm, &rightArm, &leftLeg, &rightLeg})
        order = limb->ReOrder(order);
    order = trunk.ReOrder(order);
    face->SetSortingOrder(++order);
    grass->SetSortingOrder(++order);
    return RightHandheldReorderAct(LeftHandheldReorderAct(ForeHeadwearReorderAct(order)));
}

void RoleBody::Wear(const TamuClothesView& outfit)
{
    // A limb's skin stays visible under the clothes only when the row has 0 for it. Some limbs may
    // have no skin renderer, hence the test.
    const auto dress = [&outfit](const RoleLimb& limb, const std::string& picture, int coversSkin) {
        limb.clothes->sprite = outfit.SpriteNamed(picture);
        if (limb.skin)
            limb.skin->SetEnabled(coversSkin == 0);
    };
    const tamuClothesItem& row = outfit.ClothesCfg;
    trunk.clothes->sprite = outfit.SpriteNamed(row.body);
    dress(leftArm, row.leftArm, row.ifLeftArm);
    dress(rightArm, row.rightArm, row.ifRightArm);
    dress(leftLeg, row.leftLeg, row.ifLeftLeg);
    dress(rightLeg, row.rightLeg, row.ifRightLeg);
}

void RoleBody::Undress()
{
    trunk.clothes->sprite = nullptr;
    for (const RoleLimb* limb : {&leftArm, &rightArm, &leftLeg, &rightLeg}) {
        limb->clothes->sprite = nullptr;
        if (limb->skin)
            limb->skin->SetEnabled(true);
    }
}

void RoleBody::SetBodyClothesExtraMask(SpritePtr mask)
{
    trunk.clothes->extraMask = std::move(mask);
}

Node* RoleBody::HandRoot(bool ifLeft) const
{
    return (ifLeft ? leftArm : rightArm).root->Need("unit/hand");
}

// At equal distances the right hand is chosen.
EBodyColliderType RoleBody::TargetPosApproachLeftOrRight(Vec2 position) const
{
    const auto distance = [position](const RoleLimb& arm) {
        return glm::distance(position, Vec2(arm.root->Position()));
    };
    return distance(leftArm) < distance(rightArm) ? EBodyColliderType::LeftHand : EBodyColliderType::RightHand;
}

bool RoleBody::CheckHandheldItemApproaching(Vec2 target)
{
    const bool left = TargetPosApproachLeftOrRight(target) == EBodyColliderType::LeftHand;
    const RoleLimb& arm = left ? leftArm : rightArm;
    const Vec2 reach = target - Vec2(arm.root->Position());
    const bool near = glm::length(reach) <= HANDHELD_APPROACHING_THRESHOLD;
    // Otherwise Update would swing the arm back towards rest while it reaches. The flag comes on
    // again with the first call that finds the item out of range.
    ifOpenInertia = !near;
    if (near) {
        // Swapping x and y in atan2 measures from straight up, as the arm angles do. An item at
        // (-1, -1) from the left arm gives 135 degrees; one straight above gives 0, which ReachTo
        // raises to 93.563.
        const float fromUp = std::abs(std::atan2(reach.x, reach.y)) * 180 / std::numbers::pi_v<float>;
        arm.ReachTo(left ? fromUp : -fromUp);
    }
    return near;
}

void RoleBody::Update()
{
    // The position is recorded even while the swing is off, so that switching it on does not
    // replay the whole distance covered meanwhile as one jump.
    const float x = RoleRoot->Position().x;
    const float moveX = x - std::exchange(latestX, x);
    if (!ifOpenInertia)
        return;
    leftArm.MoveWithInertia(moveX);
    rightArm.MoveWithInertia(moveX);
    if (!ifSeated) {
        leftLeg.MoveWithInertia(moveX);
        rightLeg.MoveWithInertia(moveX);
    }
}

// The face keeps its clip, which is why StartDragRole can start the happy one before calling this.
void RoleBody::SetAsIdleState()
{
    ifSeated = IfLying = IfHanging = false;
    BodyRoot->SetLocalAngles(Vec3(0));
    for (const RoleLimb* limb : {&leftArm, &rightArm, &leftLeg, &rightLeg})
        limb->Rest();
}

void RoleBody::SetAsSeatedState()
{
    ifSeated = true;
    leftLeg.TurnTo(LegSeated);
    rightLeg.TurnTo(-LegSeated);
}

void RoleBody::SetAsLyingState()
{
    // This must come first, since it clears the flag that is set next.
    SetAsIdleState();
    IfLying = true;
    RoleRoot->SetLocalAngles({0, 0, BodyLying});
    face->FadeIn(SleepClip, DB_ANIM_FADE_TIME);
}

// The arm opposite to ifLeft goes up. TurnTo is used because 70.4 lies outside the arm's range of
// 93.563 to 153.7 and ReachTo would clamp it; for the same reason the pose holds only while
// ifOpenInertia is off.
void RoleBody::SetAsHangingState(bool ifLeft)
{
    IfHanging = true;
    BodyRoot->SetLocalAngles({0, 0, ifLeft ? BodyHanging : -BodyHanging});
    if (ifLeft)
        rightArm.TurnTo(-ArmHanging);
    else
        leftArm.TurnTo(ArmHanging);
}

void RoleBody::StartDragRole()
{
    PlayHappyAnim(Endless);
    SetAsIdleState();
}

void RoleBody::EndDragRole()
{
    // StartDragRole cleared the flag, so a doll that is lying now was laid down during the drag
    // and keeps its sleeping face.
    if (!IfLying)
        PlayIdleAnim(Endless);
}

void RoleBody::PlayHappyAnim(int times)
{
    face->Play(HappyClip, times);
}

void RoleBody::PlayIdleAnim(int times)
{
    face->Play(IdleClip, times);
}

bool RoleBody::IsHoveringOnMouth(const Collider2D* collider) const
{
    return PartOf(collider) == EBodyColliderType::Mouse && !IsEating();
}

// The food is shrunk to nothing at once, but it is reported as eaten only when Chew ends. The drag
// effect on its scale is told to stop before the scale is set.
void RoleBody::StartEatHandle(TamuIndex food)
{
    chewing = StartRoutine(this, Chew(food, true));
    Dispatch(EGameEvent::STOP_DEFAULT_DRAGGER_SCALE_EFFECT, food);
    if (ITamuUnit* unit = TamuInteractManager::Instance().FindUnit(food))
        unit->Motion().SetScale(Vec3(0));
}

// A drink is reported at once, so Chew is told not to report it a second time.
void RoleBody::StartDrinkHandle(TamuIndex drink)
{
    chewing = StartRoutine(this, Chew(drink, false));
    Dispatch(EGameEvent::TRIGGER_UNIT_BEEN_EATEN, {drink, this});
}

Routine RoleBody::Chew(TamuIndex food, bool swallows)
{
    eatenFood = food;
    face->Play(EatClip, 1);
    co_await Seconds(EAT_FOOD_DURATION);
    // It may have been put to bed with its mouth full.
    if (!IfLying)
        face->FadeIn(IdleClip, DB_ANIM_FADE_TIME);
    if (swallows)
        Dispatch(EGameEvent::TRIGGER_UNIT_BEEN_EATEN, {food, this});
}

Routine RoleBody::GrowGrassOnTheHead()
{
    grass->GetNode()->SetActive(true);
    co_await Seconds(GrassSeconds);
    grass->GetNode()->SetActive(false);
}

}
