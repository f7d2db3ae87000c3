#pragma once

#include "behaviours/TamuDraggerDecorator.h"
#include "behaviours/TamuPlacerRoleRelated.h"
#include "engine/animation/Tween.h"
#include "engine/render/Renderer.h"

namespace confetti {

/// A balloon that grows with each stroke of the pump. When it is full it gets its string, and floats off. Its row names
/// its style.
class TamuPlacerBalloon final : public TamuPlacerRoleRelated {
public:
    enum class EballoonState { lv1 = 1, lv2 = 2, lv3 = 3, lvMax = 4 };

    using TamuPlacerRoleRelated::TamuPlacerRoleRelated;

    bool IsAfloat() const override { return balloonState == EballoonState::lvMax; }
    /// Bursts, and is limp again. It is left where it is.
    void Burst();

private:
    void AddEvent() override;
    void Init() override;

    void LoadTargetStyle(int style);
    void ChargeBalloonHandle();
    void ChangeBalloonState(EballoonState level);
    void FloatOff();

    const Ref<SpriteRenderer> spBase = Need<SpriteRenderer>("base"), spChargee = Need<SpriteRenderer>("chargee");
    const Ref<Node> goLine = Need("line");
    EballoonState balloonState = EballoonState::lv1;
    std::optional<Color> burstColor;
    Tween balloonTweener;
};

/// Carries a balloon by its skin or its string. A tap pops a full one, which then goes home.
class TamuDraggerChargableBalloon final : public TamuDraggerNormal {
public:
    using TamuDraggerNormal::TamuDraggerNormal;

    bool IsGrip(const Collider2D* collider) const override { return Owns(collider); }

private:
    void AddEvent() override { OnOwnStillTap(&TamuDraggerChargableBalloon::OnClickHandle); }
    void OnClickHandle();
};

}
