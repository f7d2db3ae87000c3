/*
 * Gives small props their answers to a tap, from swapping a picture to bursting a balloon. Each
 * class hooks up its event in AddEvent, and those with a look to start from set it in Init.
 * Answers that take time run as routines, and a running handle or a disabled collider keeps a
 * second tap from starting them again.
 */
#include "props/common/TapToys.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "framework/AssetbundleModule.h"
#include "framework/Extensions.h"
#include "framework/audio/Sounds.h"

namespace confetti {
namespace {

constexpr std::array TargetImgPath{"modify/Jt_wu1_7", "modify/Jt_wu1_6", "modify/Jt_wu1_5"};

// Places in the row's list of clips; the sounds below have their own list.
constexpr std::size_t IdleClip = 0, TapClip = 1;
constexpr std::size_t StartSound = 0, EndSound = 1;

constexpr float StarInterval = 0.15f;

/// The style's digit follows.
constexpr const char* BalloonPath = "images/tamuscene/lawn/Caodi_qiqiu_";
constexpr float BalloonAwayTime = 2;
constexpr float BalloonGrowTime = 0.7f;

constexpr std::string_view ROTATION_KEY = "r";
constexpr std::string_view SCALE_KEY = "s";

}

void ClickChangeImg_CB::AddEvent()
{
    OnOwnTap([this] {
        // The index is used before it is raised, so the first tap shows entry 0, and the fourth,
        // with 3 % 3 = 0, shows it again.
        spTarget->sprite = AssetbundleModule::LoadAsset<Sprite>(TargetImgPath[curSpInd++ % TargetImgPath.size()]);
    });
}

void ClickDBAnimState_CB::AddEvent()
{
    OnOwnTap([this] {
        // A tap during the turn is ignored, so two turns never compete for the figure.
        if (!performing.IsRunning())
            performing = Run(Perform());
    });
}

void ClickDBAnimState_CB::Init()
{
    dbAnim->Play(CustomBehaviourCfg.relatedStrVals.at(IdleClip));
}

Routine ClickDBAnimState_CB::Perform()
{
    const std::vector<std::string>& clips = CustomBehaviourCfg.relatedStrVals;
    dbAnim->Play(clips.at(TapClip), 1);
    PlayRowSound(StartSound);

    // Idling and the end sound have to wait until the turn is over.
    co_await dbAnim->Finished(clips[TapClip]);
    dbAnim->Play(clips[IdleClip]);
    PlayRowSound(EndSound);
}

void ClickDBAnimState_CB::PlayRowSound(std::size_t index) const
{
    // Sounds are optional: a row with only one plays it at the start, and the end stays silent.
    if (index < CustomBehaviourCfg.relatedIntVals.size())
        PlaySound(CustomBehaviourCfg.relatedIntVals[index]);
}

void ClickPlayEffects_CB::AddEvent()
{
    OnOwnStillTap([this] { psEff->SetPlaying(!psEff->IsPlaying()); });
}

void DragClickEventExt_CB::AddEvent()
{
    OnOwnTap([this](const TamuGesture& gesture) { TriggerStateHandle(gesture.Dragged); });
}

void DragClickShowHide_CB::TriggerStateHandle(bool dragged)
{
    // The end of a carry arrives here as well, and must leave the target as it is.
    if (!dragged)
        target->SetActive(!target->ActiveSelf());
}

void CageStars_CB::AddEvent()
{
    OnOwnTap(&CageStars_CB::ClickHandle);
}

void CageStars_CB::Init()
{
    for (Animator* star : TrsTamu()->GetAllInChildren<Animator>())
        animators.emplace_back(star);
    StopStars();
}

void CageStars_CB::ClickHandle()
{
    // Stopping while the stars are still being started would let the routine switch on the rest
    // afterwards, so taps wait until it is done.
    if (starting.IsRunning())
        return;
    starState = !starState;
    if (starState)
        starting = Run(StartStars());
    else
        StopStars();
}

Routine CageStars_CB::StartStars()
{
    for (const Ref<Animator>& star : animators) {
        // The wait comes before each star, so the first starts 0.15 s after the tap and the fourth
        // after 0.6 s.
        co_await Seconds(StarInterval);
        star->SetEnabled(true);
    }
}

void CageStars_CB::StopStars()
{
    for (Animator* star : animators)
        star->SetEnabled(false);
}

void BearStatueCover_CB::AddEvent()
{
    OnOwnTap([this](const TamuGesture& gesture) { Lights.Toggle(gesture.FirstCollider); });
}

void ClickableBalloon_CB::AddEvent()
{
    OnOwnTap([](const TamuGesture& gesture) {
        // Every bunch that listens gets this event, and the check on the parent below picks the
        // one that owns the balloon.
        Dispatch(ZQGameEvent::TRIGGER_CLICKABLE_BALLOON, gesture.FirstCollider.Get());
    });
    Listen(ZQGameEvent::TRIGGER_CLICKABLE_BALLOON, this, [this](Collider2D* tapped) {
        // A second finger may have come down on it before it burst.
        if (tapped && tapped->GetNode()->Parent() == trsBalloons && tapped->IsEnabled())
            Run(BurstAndRegrow(tapped));
    });
}

void ClickableBalloon_CB::Init()
{
    const std::string& styles = CustomBehaviourCfg.relatedStrVals.at(0);
    const std::vector<Node*>& balloons = trsBalloons->Children();
    // Balloons beyond the last digit keep the picture they have, and digits beyond the last
    // balloon are ignored.
    for (std::size_t i = 0; i < std::min(styles.size(), balloons.size()); ++i)
        balloons[i]->GetOrAdd<SpriteRenderer>()->sprite =
            AssetbundleModule::LoadAsset<Sprite>(std::string(BalloonPath) + styles[i]);
}

Routine ClickableBalloon_CB::BurstAndRegrow(Ref<Collider2D> balloon)
{
    const Ref<Node> root = balloon->GetNode();
    // Read before the scale is set to zero, as this is the size to grow back to.
    const Vec3 originScale = root->LocalScale();
    // The collider stays off until the balloon is full size again, about 2 + 0.7 seconds, which
    // also makes the listener refuse it meanwhile.
    balloon->SetEnabled(false);
    root->SetLocalScale(Vec3(0));
    PlayExplodeEffAtPos(root->Position());
    PlaySound(Random::Pick(Sound::BalloonBursts));

    co_await Seconds(BalloonAwayTime);
    // A parked scene lies where the shown one does, so its smoke would rise from nowhere.
    if (IsInShownScene())
        PlaySmokeEffAtPos(root->Position());
    co_await ScaleTo(this, root, originScale, BalloonGrowTime).SetEase(Ease::Linear);
    balloon->SetEnabled(true);
}

void InitWithTransformData_CB::AddEvent()
{
    OnEveryEntry(&InitWithTransformData_CB::OnSceneLoadedHandle);
}

/// Each entry of the row is "key|x;y;z".
void InitWithTransformData_CB::OnSceneLoadedHandle()
{
    for (const std::string& entry : CustomBehaviourCfg.relatedStrVals) {
        const std::vector<std::string_view> parts = Split(entry, '|');
        // Entries that do not split into exactly two parts are skipped, and so are unknown keys.
        // For example "r|0;0;90" sets the local angles to 0, 0, 90, whatever they were before.
        if (parts.size() != 2)
            continue;
        if (parts[0] == ROTATION_KEY)
            TrsTamu()->SetLocalAngles(String2Vec3(parts[1]));
        else if (parts[0] == SCALE_KEY)
            TrsTamu()->SetLocalScale(String2Vec3(parts[1]));
    }
}

}
