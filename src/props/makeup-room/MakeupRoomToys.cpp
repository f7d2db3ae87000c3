#include "props/makeup-room/MakeupRoomToys.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace confetti {
namespace {

constexpr const char* BUBBLE_ANIM_NAME = "bubble";
constexpr int LongestFlapDelayFrames = 44;

}

void MakeupMirrorLight_CB::AddEvent()
{
    OnOwnTap([this](const TamuGesture& gesture) {
        if (Lights.Toggle(gesture.FirstCollider))
            Dispatch(ZQGameEvent::UPDATE_MAKEUPROOM_LIGHT_STATE);
    });
}

// The butterfly lamps

void MakeuproomButterflyLight_CB::Init()
{
    ClickChangeLightIntensity_CB::Init();
    Run(StartFlapping());
}

/// Each starts at a moment of its own, so that they do not beat in step.
Routine MakeuproomButterflyLight_CB::StartFlapping()
{
    animator->SetEnabled(false);
    co_await Frames(Random::Range(1, LongestFlapDelayFrames + 1));
    animator->SetEnabled(flapping);
}

void MakeuproomButterflyLight_CB::ChangeStat(bool lit)
{
    ClickChangeLightIntensity_CB::ChangeStat(lit);
    flapping = !flapping;
    animator->SetEnabled(flapping);
}

// The tall mirror

void MakeupRoomMirror_CB::Init()
{
    // Its camera sees the layer that all units are on, and must not see the mirror itself.
    for (Node* part : {sp->GetNode(), canvas->GetNode()})
        part->ForEach([](Node& node) { node.layer = Layer::Default; });
    Need<Camera>("Camera")->Render();
}

void MakeupRoomMirror_CB::ReOrder(int baseOrder, bool ifSaveOrder)
{
    sp->SetSortingOrder(baseOrder + 2);
    canvas->SetSortingOrder(baseOrder + 3);
    if (ifSaveOrder)
        SetRenderOrder({baseOrder + 1, baseOrder + 3});
}

// The aquarium

void MakeupWall_CB::BlowBubbles()
{
    const std::vector<Animator*> animators = TrsTamu()->GetAllInChildren<Animator>();
    if (animators.empty() || animators.front()->State() == BUBBLE_ANIM_NAME)
        return;
    for (Animator* fish : animators)
        fish->SetTrigger(BUBBLE_ANIM_NAME);
}

// The stage

bool TamuHolderMakeupCenterPlatform::CanBeSelected(const HitPair& current, const HitPairs&) const
{
    return current.value.collider->GetNode()->IsWithin(trsLights);
}

void TamuHolderMakeupCenterPlatform::AddEvent()
{
    OnOwnTap([this](const TamuGesture& gesture) { Lights.Toggle(gesture.FirstCollider); });
}

}
