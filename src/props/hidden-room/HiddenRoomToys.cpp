/*
 * Fades a fountain between two looks, shows a giraffe while the water runs, and plays a tune once
 * a whole band of monkeys dances. Fountain and giraffe meet only in an event that carries the
 * fountain's state. The monkeys share a static list of who dances. Whoever changes writes its
 * entry and then sends an event that all of them hear, but only the first in the list acts on it.
 */
#include "props/hidden-room/HiddenRoomToys.h"

#include "engine/core/Node.h"

#include <algorithm>

namespace confetti {
namespace {

// Indexed by EGiraffeState, so both must keep the same order: hd2 has the value 2 and picks the
// third entry.
constexpr const char* GiraffeClips[] = {"", "hd1", "hd2", "hd3"};

constexpr const char* HD_ANIM_NAME = "hd";
constexpr const char* DJ_ANIM_NAME = "dj";

}

void HiddenroomFountain_CB::AddEvent()
{
    OnOwnTap(&HiddenroomFountain_CB::ClickHandle);
    // Sends the state again on each entry, so a listener need not have heard the last change.
    // StateReset has stopped the water sound, and it starts again here.
    OnEveryEntry([this] {
        Dispatch(ZQGameEvent::HIDDENROOM_FOUNTAIN_STATE_UPDATE, FountainState());
        if (!fallClip)
            fallClip.Start(FallSound);
    });
}

void HiddenroomFountain_CB::Init()
{
    ApplyAtOnce(false);
}

// A touch on the resting look means on, one on the running look means off. SwitchColliders leaves
// just one of the two enabled.
void HiddenroomFountain_CB::ClickHandle(const TamuGesture& gesture)
{
    // Only the look that is shown takes a tap, and none while they fade.
    if (!fading.IsRunning() && (gesture.Holds(colOrigin) || gesture.Holds(colChange)))
        SetFountainState(gesture.Holds(colOrigin));
}

void HiddenroomFountain_CB::ApplyAtOnce(bool on)
{
    fountainState = on;
    SwitchColliders(on);
    ShowLooks(on ? 0 : 1);
    Dispatch(ZQGameEvent::HIDDENROOM_FOUNTAIN_STATE_UPDATE, on);
}

// State and colliders change before the fade, the looks during it. Until Init has run the state is
// empty, which equals neither true nor false.
void HiddenroomFountain_CB::SetFountainState(bool on)
{
    if (fountainState == on)
        return;
    fountainState = on;
    SwitchColliders(on);
    // The giraffe comes with the water, and goes once it has stopped.
    if (on)
        Dispatch(ZQGameEvent::HIDDENROOM_FOUNTAIN_STATE_UPDATE, true);
    // The value is the resting look's alpha. Turning on runs it from 1 to 0, so at 0.25 the
    // running look has 0.75.
    fading = ValueTo(this, on ? 1.0f : 0.0f, on ? 0.0f : 1.0f, ANIM_DURATION, [this](float v) {
                 ShowLooks(v);
             }).OnComplete([this, on] {
        if (!on)
            Dispatch(ZQGameEvent::HIDDENROOM_FOUNTAIN_STATE_UPDATE, false);
    });
}

void HiddenroomFountain_CB::SwitchColliders(bool on)
{
    colChange->SetEnabled(on);
    colOrigin->SetEnabled(!on);
}

void HiddenroomFountain_CB::ShowLooks(float restAlpha)
{
    tintOrigin->color = Color(1, 1, 1, restAlpha);
    tintChange->color = Color(1, 1, 1, 1 - restAlpha);
}

void HiddenroomFountain_CB::StateReset()
{
    TamuCustomDecoratorBase::StateReset();
    fallClip.Stop();
}

void HiddenroomGiraffe_CB::AddEvent()
{
    DragOutSpawner::AddEvent();
    Listen(ZQGameEvent::HIDDENROOM_FOUNTAIN_STATE_UPDATE, this, &HiddenroomGiraffe_CB::FountainStateHandle);
}

void HiddenroomGiraffe_CB::Init()
{
    TrsTamu()->SetActive(false);
}

void HiddenroomGiraffe_CB::FountainStateHandle(bool on)
{
    TrsTamu()->SetActive(on);
    // The fountain repeats its state on entry. Without this check, each repeat would start the
    // clip over.
    if (on && animState != EGiraffeState::hd1)
        ApplyState(EGiraffeState::hd1);
}

void HiddenroomGiraffe_CB::ApplyState(EGiraffeState state)
{
    animState = state;
    dbGiraffe->Play(GiraffeClips[static_cast<int>(state)]);
    // It holds things out only in its first pose.
    for (const Hand& hand : hands)
        hand.node->SetActive(state == EGiraffeState::hd1 && !hand.taken);
}

// A template, so that the const UnitIdAt and the changing OnHandedOut share one search. Nodes are
// compared by address.
template <class Hands>
auto* HiddenroomGiraffe_CB::HandOf(Hands& hands, const Node& grip)
{
    const auto hand = std::ranges::find(hands, &grip, [](const Hand& each) { return each.node.Get(); });
    return hand == std::end(hands) ? nullptr : &*hand;
}

int HiddenroomGiraffe_CB::UnitIdAt(const Node& grip) const
{
    const Hand* hand = HandOf(hands, grip);
    return hand && !hand->taken && grip.ActiveInHierarchy() ? hand->unitId : Nothing;
}

// The grip must be one of the two hands. The mark outlasts the hiding, so a later ApplyState
// doesn't show the hand again.
void HiddenroomGiraffe_CB::OnHandedOut(Node& grip, ITamuUnit&)
{
    HandOf(hands, grip)->taken = true;
    grip.SetActive(false);
}

// The list is static and outlives each monkey. If the first one goes, the next in line leads.
// After the last, a new band must be shown before it is judged.
HiddenRoomMonkey_CB::~HiddenRoomMonkey_CB()
{
    std::erase_if(AllMonkeyStat, [this](const auto& monkey) { return monkey.first == UnitIndex(); });
    if (AllMonkeyStat.empty())
        ifCanValidate = false;
}

void HiddenRoomMonkey_CB::AddEvent()
{
    // Must come before Init, whose SetMonkeyState looks this entry up and expects to find it.
    AllMonkeyStat.emplace_back(UnitIndex(), false);
    OnOwnTap([this] { SetMonkeyState(!MonkeyState()); });
    OnEveryEntry([this] {
        if (!IsLeader())
            return;
        ifCanValidate = true;
        Dispatch(ZQGameEvent::HIDDENROOM_MONKEY_STATE_UPDATE);
    });
    Listen(ZQGameEvent::HIDDENROOM_MONKEY_STATE_UPDATE, this, &HiddenRoomMonkey_CB::JudgeTune);
}

void HiddenRoomMonkey_CB::Init()
{
    SetMonkeyState(false);
}

void HiddenRoomMonkey_CB::SetMonkeyState(bool on)
{
    if (monkeyState == on)
        return;
    monkeyState = on;
    dbAnim->FadeIn(on ? DJ_ANIM_NAME : HD_ANIM_NAME, FADE_DURATION);
    // Written before the event goes out, because the leader judges by the list and may be another
    // monkey.
    std::ranges::find(AllMonkeyStat, UnitIndex(), &std::pair<TamuIndex, bool>::first)->second = on;
    Dispatch(ZQGameEvent::HIDDENROOM_MONKEY_STATE_UPDATE);
}

bool HiddenRoomMonkey_CB::IsLeader() const
{
    return !AllMonkeyStat.empty() && AllMonkeyStat.front().first == UnitIndex();
}

// With three monkeys, two dancing stop the tune and the third starts it. A tune that already plays
// is left to run on.
void HiddenRoomMonkey_CB::JudgeTune()
{
    if (!IsLeader() || !ifCanValidate)
        return;
    if (!std::ranges::all_of(AllMonkeyStat, &std::pair<TamuIndex, bool>::second))
        tune.Stop();
    else if (!tune)
        tune.Start(CustomBehaviourCfg.relatedIntVal);
}

// The dance itself is kept, so the leader's event on the next entry brings the tune back.
void HiddenRoomMonkey_CB::StateReset()
{
    TamuCustomDecoratorBase::StateReset();
    tune.Stop();
}

}
