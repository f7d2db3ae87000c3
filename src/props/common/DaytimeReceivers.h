#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/Armature.h"
#include "engine/animation/Tween.h"
#include "engine/render/Renderer.h"

namespace confetti {

/// The base of what looks one way by day and another by night. It follows the time also while its scene is parked.
class DaytimeChangeReceiver_CB : public TamuCustomDecoratorBase {
public:
    enum class EDayTimeType { None = 0, Day = 1, Night = 2 };

    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

    EDayTimeType DayType() const { return dayType; }

protected:
    void AddEvent() override;
    void Init() override;

    /// Shows the new time at once.
    virtual void ChangeDayTime(EDayTimeType target);
    /// 1 is the look by day, 0 that by night, and what lies between a blend of them.
    virtual void ShowDaylight(float daylight) = 0;

    /// Goes from the look of the other time to that of the present one.
    void CrossFade();
    bool IsFading() const { return tweener.IsRunning(); }

private:
    float Daylight() const { return dayType == EDayTimeType::Day ? 1 : 0; }

    EDayTimeType dayType = EDayTimeType::None;
    Tween tweener;
};

/// The sun, or the moon. A tap turns day into night in the whole game, and back.
class ChangeSunMoon_CB final : public DaytimeChangeReceiver_CB {
public:
    using DaytimeChangeReceiver_CB::DaytimeChangeReceiver_CB;
    void ReOrder(int baseOrder, bool ifSaveOrder) override;

private:
    void AddEvent() override;
    void Init() override;
    void ShowDaylight(float daylight) override;
    void ClickHandle();

    const Ref<Armature> sun = Need<Armature>("sun");
    const Ref<Armature> moon = Need<Armature>("moon");
};

/// A view that fades between its "day" and its "night" pictures.
class ChangeTimeSpriteReceiver_CB final : public DaytimeChangeReceiver_CB {
public:
    using DaytimeChangeReceiver_CB::DaytimeChangeReceiver_CB;

private:
    using Sprites = std::vector<Ref<SpriteRenderer>>;

    void ChangeDayTime(EDayTimeType target) override;
    void ShowDaylight(float daylight) override;
    Sprites SpritesBelow(std::string_view path) const;

    const Sprites spDays = SpritesBelow("day");
    const Sprites spNights = SpritesBelow("night");
};

}
