#pragma once

#include "engine/animation/Armature.h"
#include "engine/animation/Tween.h"
#include "engine/render/Visual.h"
#include "interact/LoopSound.h"
#include "props/common/DragOutSpawner.h"

// The hidden room's fountain, its giraffe and its band of monkeys. None of them is saved.

namespace confetti {

/// A tap turns the fountain on or off, fading one look into the other. Its water is heard while the room is shown.
class HiddenroomFountain_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

    static constexpr int FallSound = 26003;
    static constexpr float ANIM_DURATION = 1;

    bool FountainState() const { return fountainState.value_or(false); }
    void StateReset() override;

private:
    void AddEvent() override;
    void Init() override;
    void ClickHandle(const TamuGesture& gesture);
    void ApplyAtOnce(bool on);
    void SetFountainState(bool on);
    void SwitchColliders(bool on);
    /// The look at rest has that alpha, the running one the rest.
    void ShowLooks(float restAlpha);

    const Ref<Collider2D> colOrigin = Need<Collider2D>("origin"), colChange = Need<Collider2D>("change");
    /// They fade the looks whole. A clip may move the alpha of what is below a look, but not of the look itself.
    const Ref<Tint> tintOrigin = Need("origin")->Add<Tint>(), tintChange = Need("change")->Add<Tint>();
    std::optional<bool> fountainState;
    Tween fading;
    LoopSound fallClip;
};

/// Shown while the fountain runs, with a thing in each hand that can be dragged out once in a run.
class HiddenroomGiraffe_CB final : public DragOutSpawner {
public:
    using DragOutSpawner::DragOutSpawner;

    static constexpr int LeftHandUnit = 120025, RightHandUnit = 120026;

private:
    /// Each plays the clip of its name.
    enum class EGiraffeState { Invalid, hd1, hd2, hd3 };

    struct Hand {
        Ref<Node> node;
        int unitId;
        bool taken = false;
    };

    void AddEvent() override;
    void Init() override;
    int UnitIdAt(const Node& grip) const override;
    void OnHandedOut(Node& grip, ITamuUnit& unit) override;
    void FountainStateHandle(bool on);
    void ApplyState(EGiraffeState state);
    /// The hand whose node that is, or null.
    template <class Hands>
    static auto* HandOf(Hands& hands, const Node& grip);

    const Ref<Armature> dbGiraffe = TrsTamu()->GetInChildren<Armature>();
    std::array<Hand, 2> hands{Hand{Need("lh"), LeftHandUnit}, Hand{Need("rh"), RightHandUnit}};
    EGiraffeState animState = EGiraffeState::Invalid;
};

/// A monkey that a tap sets dancing, or lounging again. While the whole band dances, the tune of the first one's row
/// plays.
class HiddenRoomMonkey_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;
    ~HiddenRoomMonkey_CB() override;

    static constexpr float FADE_DURATION = 0.4f;

    bool MonkeyState() const { return monkeyState.value_or(false); }
    void StateReset() override;

private:
    void AddEvent() override;
    void Init() override;
    void SetMonkeyState(bool on);
    /// The first of the band that is still there hears for all of it, and holds the tune.
    bool IsLeader() const;
    void JudgeTune();

    const Ref<Armature> dbAnim = TrsTamu()->GetInChildren<Armature>();
    std::optional<bool> monkeyState;
    LoopSound tune;

    /// Every monkey there is, in the order they were made, and whether it dances. A monkey leaves it when it goes.
    static inline std::vector<std::pair<TamuIndex, bool>> AllMonkeyStat;
    /// The room has been shown, so the tune may be judged.
    static inline bool ifCanValidate = false;
};

}
