/*
 * Checks what becomes of a sound after it is asked for: when its end calls back, how long its
 * handle holds, and which requests start nothing new. Sounds are started through the audio module
 * or by events, time passes with Wait, and TakeSounds then gives the ids that really started.
 * Handles convert to false once their sound is gone, which is how most endings are seen here.
 */
#include "framework/audio/AudioModule.h"
#include "framework/events/GameEvents.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace confetti {
namespace {

using AudioTest = GameTest;
using testing::ElementsAre;
using testing::IsEmpty;

// Both sounds last 0.3 s.
constexpr int Beep = 99001;
constexpr int Hum = 99002;
constexpr int BeepVoiceLine = 9901;

// Of five Beeps, one calls back: the stopped, the paused and the looping one do not end by
// themselves, and the Customize one runs out silently but keeps its handle.
TEST_F(AudioTest, OnlyASoundThatEndsByItselfCallsBack)
{
    int ends = 0;
    const auto play = [&](EAudioFinHandleType ending) {
        return Audio().PlaySound(
            Beep, [&] { ++ends; }, ending, EAudioPlayType::Multiple);
    };
    const AudioClipBase once = play(EAudioFinHandleType::Default), paused = play(EAudioFinHandleType::Default);
    const AudioClipBase loop = play(EAudioFinHandleType::Circulate), kept = play(EAudioFinHandleType::Customize);
    StopSound(play(EAudioFinHandleType::Default));
    paused.Pause();
    // Short of the 0.3 s that a Beep lasts, so an end counted here could come from nothing but the
    // stop or the pause.
    Wait(0.2f);
    EXPECT_EQ(ends, 0);
    Wait(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(once);
    EXPECT_TRUE(paused && loop.IsPlaying() && kept && !kept.IsPlaying());
    EXPECT_FALSE(PlaySound(123));
}

TEST_F(AudioTest, AStaleHandleLeavesTheNextSoundAlone)
{
    const AudioClipBase stale = PlayLoop(Beep);
    stale.SetVolume(0.2f);
    StopSound(stale);

    const AudioClipBase next = PlayLoop(Hum);
    stale.SetVolume(0);
    stale.Stop();
    StopSound(stale);
    EXPECT_TRUE(next.IsPlaying());
    // The new sound follows the module's volume, 0.5, not the 0.2 or 0 set through the stale
    // handle.
    Audio().SetVolume(0.5f);
    EXPECT_EQ(next.Volume(), 0.5f);
}

TEST_F(AudioTest, UniqueSoundsAndMusicAreNotStartedTwice)
{
    const AudioClipBase first = PlaySound(Beep, EAudioPlayType::Unique);
    EXPECT_EQ(PlaySound(Beep, EAudioPlayType::Unique), first);
    Wait(1);

    Audio().PlayBgm(Hum, 0.5f);
    Audio().PlayBgm(Hum, 1);
    const AudioClipBase music = Audio().CurBgm();
    // Asking again for the music that plays leaves it as it was, so the second request's volume of
    // 1 is not taken.
    EXPECT_EQ(music.Volume(), 0.5f);
    Audio().PlayBgm(Beep, 1);
    EXPECT_FALSE(music);
    EXPECT_THAT(TakeSounds(), ElementsAre(Beep, Hum, Beep));
}

TEST_F(AudioTest, AVoiceLinePlaysOnceInARun)
{
    int ends = 0;
    const auto request = [&] {
        Dispatch(EGameEvent::GAME_COMMON_AUDIO_EVENT_WITH_FINISHHANDLE, {BeepVoiceLine, [&] { ++ends; }});
        Wait(1);
    };
    Dispatch(EGameEvent::GAME_AUDIO_EVENT_CHECK_STATE, false);
    request();
    EXPECT_THAT(TakeSounds(), IsEmpty());

    Dispatch(EGameEvent::GAME_AUDIO_EVENT_CHECK_STATE, true);
    request();
    // The first request's Beep ended during its 1 s wait, so this one is refused for having been
    // played, not for still playing.
    request();
    EXPECT_THAT(TakeSounds(), ElementsAre(Beep));
    EXPECT_EQ(ends, 1);
}

}
}
