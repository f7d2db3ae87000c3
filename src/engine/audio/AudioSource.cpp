/*
 * Runs a sound on step time and mirrors it to a device voice if there is one. Play, Pause and Stop
 * set the state and open or drop the voice; Animate then passes the settings on, advances the
 * position and stops a clip that has run out.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <cmath>

namespace confetti {

// A copy takes only the settings: it begins stopped, at position 0 and without a voice.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), loop(other.loop), mute(other.mute), volume(other.volume), pitch(other.pitch)
{
}

void AudioSource::Play()
{
    // Only a paused sound keeps its position and voice; one that is playing starts again.
    if (state != State::Paused)
        Stop();
    if (!clip || !IsRunning())
        return;
    if (auto* device = Engine::Find<IAudioDevice>(); device && state == State::Stopped)
        voice = device->Open(*clip);
    // The voice sounds from this step's Animate on, when the caller has finished setting it up.
    state = State::Playing;
}

void AudioSource::Pause()
{
    if (state == State::Playing)
        state = State::Paused;
}

void AudioSource::Stop()
{
    state = State::Stopped;
    position = 0;
    voice.reset();
}

void AudioSource::Animate()
{
    if (state == State::Stopped)
        return;
    if (!clip || (!loop && position >= clip->seconds)) {
        Stop();
        return;
    }
    if (voice)
        voice->Update({.gain = mute ? 0 : volume, .pitch = pitch, .loop = loop, .paused = state == State::Paused});
    if (state == State::Playing)
        position += Time::Delta * pitch;
    // Wraps rather than resets, so that the overshoot is kept: 3.25 in a clip of 3 seconds becomes
    // 0.25.
    if (loop && clip->seconds > 0)
        position = std::fmod(position, clip->seconds);
}

}
