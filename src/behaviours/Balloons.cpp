/*
 * Grows a balloon by one level for each charge event and makes it float off at the fourth.
 * Charging and bursting both go through ChangeBalloonState, which keeps the level, the string, the
 * sort and drop points and the skin's scale in step. At the last level the end of the growth tween
 * calls FloatOff. From then on a tap reaches Burst through the dragger, and the level is back at
 * the first before the rollback is asked for.
 */
#include "behaviours/Balloons.h"

#include "engine/core/Random.h"
#include "framework/AssetbundleModule.h"
#include "framework/audio/Sounds.h"
#include "holders/SeashoreSounds.h"
#include "services/AnalyticsModule.h"

namespace confetti {
namespace {

constexpr const char* IMG_PATH = "images/tamuscene/seashore/balloon/";
constexpr float SCALE_DURATION = 0.155f;

/// The size of its skin at each level, from the first.
constexpr float LvDataDict[] = {0.5f, 0.65f, 0.8f, 1};

struct Style {
    const char* knot;
    const char* skin;
    /// From 0 to 255.
    Vec3 rgb;
};

constexpr Style StyleDict[] = {
    {"Qiqiu_hai_1", "Qiqiu_hai_9", {113, 207, 249}},
    {"Qiqiu_hai_2", "Qiqiu_hai_10", {255, 234, 81}},
    {"Qiqiu_hai_3", "Qiqiu_hai_11", {255, 245, 236}},
    {"Qiqiu_hai_4", "Qiqiu_hai_12", {255, 205, 205}},
};

}

void TamuPlacerBalloon::AddEvent()
{
    OnOwn(ZQGameEvent::CHARGE_BALLOON, &TamuPlacerBalloon::ChargeBalloonHandle);
}

void TamuPlacerBalloon::Init()
{
    LoadTargetStyle(PlacerBehaviourCfg.relatedIntVal);
    ChangeBalloonState(EballoonState::lv1);
}

void TamuPlacerBalloon::LoadTargetStyle(int style)
{
    // A style outside 0 to 3 leaves both sprites and the burst colour as they were.
    if (style < 0 || style >= std::ssize(StyleDict))
        return;
    const auto& [knot, skin, rgb] = StyleDict[style];
    spBase->sprite = AssetbundleModule::LoadAsset<Sprite>(std::string(IMG_PATH) + knot);
    spChargee->sprite = AssetbundleModule::LoadAsset<Sprite>(std::string(IMG_PATH) + skin);
    // Brings each channel from 0–255 to 0–1: a red of 113 becomes about 0.44.
    burstColor = Color(rgb / 255.0f, 1);
}

void TamuPlacerBalloon::ChargeBalloonHandle()
{
    // Stops at lvMax, since one level more would read past the end of LvDataDict.
    if (!IsAfloat())
        ChangeBalloonState(static_cast<EballoonState>(static_cast<int>(balloonState) + 1));
}

void TamuPlacerBalloon::ChangeBalloonState(EballoonState level)
{
    // Set before anything else, because IsAfloat reads it below to choose the points and to decide
    // on floating off.
    balloonState = level;
    goLine->SetActive(false);
    Node* points = Need(IsAfloat() ? "on" : "off");
    SetSortAndDropRoots(points->Need("sortpoint"), points->Need("droppoint"));

    // Killed rather than completed: one that bursts as it fills must not float off afterwards.
    balloonTweener.Kill();
    // Levels count from 1 and the table from 0, so lv3 takes entry 2, a scale of 0.8.
    const Vec3 scale(LvDataDict[static_cast<int>(level) - 1]);
    if (level == EballoonState::lv1) {
        spChargee->GetNode()->SetLocalScale(scale);
        return;
    }
    balloonTweener = ScaleTo(this, spChargee->GetNode(), scale, SCALE_DURATION);
    if (IsAfloat())
        balloonTweener.OnComplete([this] { FloatOff(); });
}

void TamuPlacerBalloon::FloatOff()
{
    AnalyticsModule::Beach_BalloonMakeTimes();
    goLine->SetActive(true);
    // A TamuDraggerDecorator on this unit answers by cutting its drag, so a balloon that is held
    // leaves the finger before the drop is tried.
    Dispatch(EGameEvent::START_MOVE_DRAGGER, UnitIndex());
    Dispatch(EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP, UnitIndex());
    PlaySound(Sound::BalloonRises);
}

void TamuPlacerBalloon::Burst()
{
    const float height = spChargee->sprite ? spChargee->sprite->Bounds().size.y : 0;
    PlayExplodeEffAtPos(Vec2(spChargee->GetNode()->Position()) + Vec2(0, height / 2), burstColor);
    PlaySound(Random::Pick(Sound::BalloonBursts));
    ChangeBalloonState(EballoonState::lv1);
}

void TamuDraggerChargableBalloon::OnClickHandle()
{
    auto* placer = As<TamuPlacerBalloon>();
    if (!placer || !placer->IsAfloat())
        return;
    placer->Burst();
    Dispatch(EGameEvent::START_MOVE_DRAGGER, UnitIndex());
    Dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, UnitIndex());
}

}
