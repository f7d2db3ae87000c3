#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/Animator.h"
#include "engine/render/TextMesh.h"

namespace confetti {

/// The whack-a-mole machine. Its button starts a round, in which the hammer is dragged over the rats that pop up.
/// Enough hits open the door beside it.
class WhacAMole_CB final : public TamuCustomDecoratorBase {
public:
    explicit WhacAMole_CB(BehaviourArgs& args);
    ~WhacAMole_CB() override;

    void ReOrder(int baseOrder, bool ifSaveOrder) override;
    void StateReset() override;

private:
    class RatItem;

    /// The finger that has the hammer, and where it took it.
    struct Grip {
        int finger;
        Vec2 start;
    };

    void AddEvent() override;
    void Init() override;

    void OnButtonTapped();
    Routine PlayRound();
    Routine PopRats();
    void EndRound();
    void ShowAtRest();
    void SetScore(int score);

    void PickUpHammer(const TamuGesture& gesture);
    void SwingHammer(const TamuGesture& gesture);
    void PutHammerBack(const TamuGesture& gesture);
    void LayHammer();
    void Strike();

    Routine RunLights();

    Ref<Node> trsHandle = Need("handle"), trsLights = Need("lights");
    Ref<Animator> amtHandle = Need<Animator>("handle"), amtHeart = Need<Animator>("heart");
    Ref<Animator> amtBtn = Need<Animator>("btn");
    Ref<SpriteRenderer> spHandle = Need<SpriteRenderer>("handle");
    Ref<TextMesh> txtNum = Need<TextMesh>("num");
    std::vector<std::unique_ptr<RatItem>> AllRat;

    const Vec3 handleHome = trsHandle->LocalPosition();
    int handleOriginOrder = 0;
    std::optional<Grip> grip;

    int CurScore = 0;
    RoutineHandle round, popping;
};

}
