#pragma once

#include "engine/animation/Armature.h"
#include "engine/core/Node.h"
#include "interact/LoopSound.h"
#include "props/common/ClickChangeLightIntensity_CB.h"

namespace confetti {

/// A thing with the two looks "off" and "on", which a tap swaps. Its row may name a sound for turning on, and one for
/// turning off.
class HotelCurtain_CB : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

protected:
    void AddEvent() override;

    virtual void OnClickCurtainHandle(const TamuGesture&) { Turn(!isOn); }
    /// Shows that look, without a sound.
    virtual void ChangeCurtainState(bool on);
    void Turn(bool on);

private:
    Ref<Node> goOn = Need("on"), goOff = Need("off");
    bool isOn = false;
};

/// The drawer under the bed. The holder that its row names, with all that is on it, is there only while it is open.
class HotelDrawerCover_CB final : public HotelCurtain_CB {
public:
    using HotelCurtain_CB::HotelCurtain_CB;

private:
    void ChangeCurtainState(bool on) override;
};

/// The nightstand's drawer. The roll in it is a drawing of how the makeup room's bear is woken.
class HotelDrawerRight_CB final : public HotelCurtain_CB {
public:
    using HotelCurtain_CB::HotelCurtain_CB;

private:
    void OnClickCurtainHandle(const TamuGesture& gesture) override;
    void ChangeCurtainState(bool on) override;

    Ref<Collider2D> colOff = Need<Collider2D>("off"), colOn = Need<Collider2D>("on");
    Ref<Collider2D> colRoll = Need<Collider2D>("on/roll");
};

/// The chandelier, which sways and glitters while it is lit.
class HotelCenterLight_CB final : public ClickChangeLightIntensity_CB {
public:
    using ClickChangeLightIntensity_CB::ClickChangeLightIntensity_CB;

private:
    void InitLightState() override { ChangeStat(ShowState()); }
    void ChangeStat(bool lit) override;

    Ref<Armature> dbLight = Need<Armature>("lamp");
};

/// Rocks and creaks while either of its two seats, which are units of their own, is taken.
class HotelRockChair_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

    void StateReset() override;
    /// How far the rocking has moved the seats.
    Vec2 Sway() const { return dbAnim->BonePosition(Role1Bone) - BoneOringinPos; }

private:
    void AddEvent() override;
    void Init() override;

    bool IsOccupied() const;
    void SetRocking(bool rock);

    Ref<Armature> dbAnim = TrsTamu()->GetInChildren<Armature>();
    Ref<Node> Role1Bone = dbAnim->Bone("role1");
    Vec2 BoneOringinPos{};
    Ref<ITamuUnit> holderA, holderB;
    LoopSound chairClip;
    bool isRocking = false;
    bool ifNotCurSceneShow = true;
};

/// A seat of the rocking chair, which moves with it.
class HotelRockChairPosSync_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    void FollowChair();
};

}
