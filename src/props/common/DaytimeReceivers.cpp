/*
 * Follows the time of day and blends between two looks, where 1 is day and 0 is night. A tap on
 * the sun or moon sends the new time, which each receiver takes up through its listener by storing
 * dayType. CrossFade reads dayType, so it may run only after that.
 */
#include "props/common/DaytimeReceivers.h"

#include "engine/core/Log.h"
#include "framework/GameConfig.h"
#include "framework/saves/PlayerManager.h"

namespace confetti {
namespace {

constexpr float FadeDuration = 0.8f;

}

void DaytimeChangeReceiver_CB::AddEvent()
{
    Listen(EGameEvent::UPDATE_DAYTIME_STATE, this, [this](int dayTime) {
        Log::Debug("{}", dayTime == 1 ? "白天" : "晚上");
        const EDayTimeType target = dayTime == 1 ? EDayTimeType::Day : EDayTimeType::Night;
        // A repeated report of the same time must not restart a fade.
        if (target != dayType)
            ChangeDayTime(target);
    });
}

void DaytimeChangeReceiver_CB::Init()
{
    // Set directly, not through ChangeDayTime, so that nothing fades when it is built.
    dayType = Player().IsDay() ? EDayTimeType::Day : EDayTimeType::Night;
    ShowDaylight(Daylight());
}

void DaytimeChangeReceiver_CB::ChangeDayTime(EDayTimeType target)
{
    // A fade still running would go on overwriting the new look.
    tweener.Kill();
    dayType = target;
    ShowDaylight(Daylight());
}

void DaytimeChangeReceiver_CB::CrossFade()
{
    // By day this is 0, so the blend runs from 0 to 1; by night it runs from 1 to 0.
    const float from = 1 - Daylight();
    ShowDaylight(from);
    tweener = ValueTo(this, from, Daylight(), FadeDuration, [this](float daylight) { ShowDaylight(daylight); });
}

void ChangeSunMoon_CB::AddEvent()
{
    DaytimeChangeReceiver_CB::AddEvent();
    OnOwnTap(&ChangeSunMoon_CB::ClickHandle);
}

void ChangeSunMoon_CB::Init()
{
    DaytimeChangeReceiver_CB::Init();
    Dispatch(EGameEvent::INIT_LIGHT_STATE, {this, Player().IsDay(), true});
}

void ChangeSunMoon_CB::ShowDaylight(float daylight)
{
    sun->SetColor({1, 1, 1, daylight});
    moon->SetColor({1, 1, 1, 1 - daylight});
}

void ChangeSunMoon_CB::ClickHandle()
{
    if (IsFading())
        return;
    Dispatch(EGameEvent::UPDATE_DAYTIME_STATE, Player().IsDay() ? 0 : 1);
    PlaySound(GameConfig::DAYTIME_CHANGE_AUDIO_ID);
    // The darkness reads the player's time when it hears this, so the new time is sent first.
    Dispatch(EGameEvent::UPDATE_DAYTIME_LIGHT_INTENSITY);
    CrossFade();
}

void ChangeSunMoon_CB::ReOrder(int baseOrder, bool ifSaveOrder)
{
    sun->SetSortingOrder(baseOrder + 2);
    moon->SetSortingOrder(baseOrder + 3);
    // A base of 10 puts the sun at 12 and the moon at 13, and saves the range 10 to 13.
    if (ifSaveOrder)
        SetRenderOrder({baseOrder, baseOrder + 3});
}

void ChangeTimeSpriteReceiver_CB::ChangeDayTime(EDayTimeType target)
{
    DaytimeChangeReceiver_CB::ChangeDayTime(target);
    // The base has just shown the new look; this goes back to the old one and fades from there.
    CrossFade();
}

void ChangeTimeSpriteReceiver_CB::ShowDaylight(float daylight)
{
    for (SpriteRenderer* picture : spDays)
        picture->color.a = daylight;
    for (SpriteRenderer* picture : spNights)
        picture->color.a = 1 - daylight;
}

ChangeTimeSpriteReceiver_CB::Sprites ChangeTimeSpriteReceiver_CB::SpritesBelow(std::string_view path) const
{
    const std::vector<SpriteRenderer*> found = Need(path)->GetAllInChildren<SpriteRenderer>();
    return {found.begin(), found.end()};
}

}
