/*
 * Plays sounds on pooled audio sources and hands callers weak handles to them. PlaySound finds the
 * clip, spawns a source and adds a LiveSound to the live list; Update, run every step, releases
 * Default sounds that have ended and then runs their callbacks. A source goes back to the pool
 * through StopSound, which also drops the list's entry, so that all handles to that sound turn
 * false together. Handle methods look the sound up on each call and do nothing, or return a
 * neutral value, when it has gone.
 */
#include "framework/audio/AudioModule.h"

#include "config/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/system/ObjectPool.h"

namespace confetti {

/// A sound from its start to its release. The module is its only owner, so handles go stale with it.
struct LiveSound {
    int id;
    // Unique playback searches by this and not by id, so two ids with the same clip share one
    // sound.
    std::string path;
    Ref<AudioSource> source;
    EAudioFinHandleType ending;
    AudioFinishHandle finished;
    // Tells a paused sound from one that has ended, as neither is playing; without it Update would
    // release a paused Default sound.
    bool pausing = false;
};

namespace {

constexpr const char* AUDIO_PREFAB_PATH = "common/audioItem";
constexpr const char* AUDIO_POOL_NAME = "audio";
constexpr PoolSettings AudioPoolSettings{
    .preload = 2, .limit = 10000, .cullAbove = 4, .cullDelay = 5, .cullPerPass = 2};

// Null both when the sound has been released and when its source is gone, so callers need only one
// test.
AudioSource* SourceOf(const std::weak_ptr<LiveSound>& handle)
{
    const auto sound = handle.lock();
    return sound ? sound->source.Get() : nullptr;
}

}

int AudioClipBase::AudioCfgID() const
{
    return *this ? sound.lock()->id : 0;
}

bool AudioClipBase::IsPlaying() const
{
    const AudioSource* source = SourceOf(sound);
    return source && source->IsPlaying();
}

bool AudioClipBase::IsPausing() const
{
    return *this && sound.lock()->pausing;
}

bool AudioClipBase::Mute() const
{
    const AudioSource* source = SourceOf(sound);
    return source && source->mute;
}

bool AudioClipBase::Loop() const
{
    const AudioSource* source = SourceOf(sound);
    return source && source->loop;
}

float AudioClipBase::Volume() const
{
    const AudioSource* source = SourceOf(sound);
    return source ? source->volume : 1;
}

float AudioClipBase::Pitch() const
{
    const AudioSource* source = SourceOf(sound);
    return source ? source->pitch : 1;
}

void AudioClipBase::SetMute(bool mute) const
{
    if (AudioSource* source = SourceOf(sound))
        source->mute = mute;
}

void AudioClipBase::SetLoop(bool loop) const
{
    if (AudioSource* source = SourceOf(sound))
        source->loop = loop;
}

void AudioClipBase::SetVolume(float volume) const
{
    if (AudioSource* source = SourceOf(sound))
        source->volume = volume;
}

void AudioClipBase::SetPitch(float pitch) const
{
    if (AudioSource* source = SourceOf(sound))
        source->pitch = pitch;
}

void AudioClipBase::Play() const
{
    if (AudioSource* source = SourceOf(sound)) {
        source->Play();
        sound.lock()->pausing = false;
    }
}

void AudioClipBase::Pause() const
{
    // A sound that has already ended must not be marked as paused, or Update would pass it over
    // and not release it.
    if (IsPlaying()) {
        SourceOf(sound)->Pause();
        sound.lock()->pausing = true;
    }
}

void AudioClipBase::Stop() const
{
    // The sound stays live here, but a Default one now looks ended: the next Update releases it
    // and runs its callback.
    if (AudioSource* source = SourceOf(sound)) {
        source->Stop();
        sound.lock()->pausing = false;
    }
}

AudioModule::AudioModule()
    : pool(std::make_unique<ObjectPool>(AUDIO_POOL_NAME, Resources::Load<Prefab>(AUDIO_PREFAB_PATH), AudioPoolSettings))
{
}

AudioModule::~AudioModule() = default;

AudioClipBase AudioModule::PlaySound(int id, AudioFinishHandle finished, EAudioFinHandleType ending,
                                     EAudioPlayType instancing)
{
    const tamuAudioItem* row = DataManager::Instance().p_tamuAudio.Find(id);
    return row ? PlaySound(id, row->audioPath, std::move(finished), ending, instancing) : AudioClipBase();
}

AudioClipBase AudioModule::PlaySound(int id, const std::string& path, AudioFinishHandle finished,
                                     EAudioFinHandleType ending, EAudioPlayType instancing)
{
    // A live sound found here keeps its own id, ending and callback; those passed in are dropped.
    AudioClipBase handle = instancing == EAudioPlayType::Unique ? FindByPath(path) : AudioClipBase();
    if (!handle) {
        const Node* item = pool->Spawn();
        if (!item)
            return {};
        auto* source = item->Need<AudioSource>();
        source->clip = Resources::Load<AudioClip>(path);
        source->loop = ending == EAudioFinHandleType::Circulate;
        live.push_back(std::make_shared<LiveSound>(LiveSound{id, path, source, ending, std::move(finished)}));
        handle = AudioClipBase(live.back());
    }
    // A sound found by Unique may still be playing; it then goes on without a restart or a second
    // signal.
    if (!handle.IsPlaying()) {
        handle.Play();
        SoundStarted(id);
    }
    return handle;
}

void AudioModule::StopSound(const AudioClipBase& handle)
{
    const auto sound = handle.sound.lock();
    if (!sound)
        return;
    // The source is put back to its defaults before it returns to the pool, so that the next sound
    // to get it does not inherit this one's mute, volume or pitch.
    if (AudioSource* source = sound->source) {
        source->Stop();
        source->clip = nullptr;
        source->loop = source->mute = false;
        source->volume = source->pitch = 1;
        pool->Despawn(source->GetNode());
    }
    // The list held the lasting reference; the local one ends with this call, and from then on the
    // handles are false.
    std::erase(live, sound);
}

void AudioModule::PlayBgm(int id, float musicVolume)
{
    if (bgm && bgm.AudioCfgID() == id)
        return;
    // The old tune stops even if the new id is not in the table; bgm is then empty and SetVolume
    // does nothing.
    StopSound(bgm);
    bgm = PlaySound(id, nullptr, EAudioFinHandleType::Circulate, EAudioPlayType::Unique);
    bgm.SetVolume(musicVolume);
}

void AudioModule::SetMute(bool muted)
{
    mute = muted;
    for (const AudioClipBase& sound : LiveSounds())
        sound.SetMute(muted);
}

void AudioModule::SetVolume(float factor)
{
    volume = factor;
    // Scales the sound's present volume: one at 0.8 with a factor of 0.5 goes to 0.4.
    for (const AudioClipBase& sound : LiveSounds())
        sound.SetVolume(sound.Volume() * factor);
}

void AudioModule::SetPitch(float factor)
{
    pitch = factor;
    for (const AudioClipBase& sound : LiveSounds())
        sound.SetPitch(sound.Pitch() * factor);
}

void AudioModule::PauseAllAudios()
{
    for (const AudioClipBase& sound : LiveSounds())
        sound.Pause();
}

void AudioModule::ResumeAllAudios()
{
    for (const AudioClipBase& sound : LiveSounds())
        sound.Play();
}

// Returns a copy, so that callers can start or stop sounds while they walk it.
std::vector<AudioClipBase> AudioModule::LiveSounds() const
{
    std::vector<AudioClipBase> handles;
    for (const auto& sound : live)
        handles.push_back(AudioClipBase(sound));
    return handles;
}

void AudioModule::Update()
{
    // Sounds that a callback starts are not in this copy and wait for the next step.
    for (const AudioClipBase& handle : LiveSounds()) {
        // An earlier sound's callback may have stopped this one.
        if (!handle || handle.sound.lock()->ending != EAudioFinHandleType::Default)
            continue;
        if (handle.IsPlaying() || handle.IsPausing())
            continue;
        // It is released first, so that the callback can play the same clip anew.
        const AudioFinishHandle finished = std::move(handle.sound.lock()->finished);
        // This lets go of the LiveSound, and its callback with it, had that not been moved out
        // beforehand.
        StopSound(handle);
        if (finished)
            finished();
    }
}

AudioClipBase AudioModule::FindByPath(const std::string& path) const
{
    for (const auto& sound : live)
        if (sound->path == path)
            return AudioClipBase(sound);
    return {};
}

AudioModule& Audio()
{
    return Engine::System<AudioModule>();
}

AudioClipBase PlaySound(int id, EAudioPlayType instancing)
{
    return Audio().PlaySound(id, nullptr, EAudioFinHandleType::Default, instancing);
}

AudioClipBase PlayLoop(int id, EAudioPlayType instancing)
{
    return Audio().PlaySound(id, nullptr, EAudioFinHandleType::Circulate, instancing);
}

void StopSound(const AudioClipBase& handle)
{
    // Destructors stop their loops, and at shutdown the module may have gone before them.
    if (AudioModule* module = Engine::Find<AudioModule>())
        module->StopSound(handle);
}

}
