/*
 * Plays clips through OpenAL: short ones whole from a buffer that voices of the same file share,
 * longer ones in pieces queued as they play. Buffers and sources can be made only while a context
 * is current, so `Start` comes first, and no device is handed out when it fails. `Open` picks the
 * kind of voice, and `Update` then passes the settings on to its source. A streamed voice also
 * refills its queue there, so it runs dry unless it is updated often enough. Buffered voices play
 * from buffers that the device owns, and must be gone before it.
 */
#include "platform/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <map>
#include <vector>

namespace confetti {
namespace {

/// Longer clips are decoded as they play; decoding a whole tune would hold up a step.
constexpr float LongestBuffered = 4;

class Buffer {
public:
    Buffer() { alGenBuffers(1, &id); }
    Buffer(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &id); }

    ALuint id = 0;
};

void Fill(ALuint buffer, const AudioDecoder& format, std::span<const std::int16_t> samples)
{
    // OpenAL copies the samples, so the caller's may go as soon as this returns.
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.rate);
}

class Source {
public:
    Source() { alGenSources(1, &id); }
    Source(const Source&) = delete;
    ~Source() { alDeleteSources(1, &id); }

    ALint Read(ALenum property) const
    {
        ALint value = 0;
        alGetSourcei(id, property, &value);
        return value;
    }

    /// A source that has stopped stays so unless it is to be restarted.
    void Apply(const VoiceSettings& settings, bool restart) const
    {
        alSourcef(id, AL_GAIN, settings.gain);
        alSourcef(id, AL_PITCH, settings.pitch);
        // Playing a source that is already playing would start it again from its beginning, so the
        // state is looked at first.
        const ALint state = Read(AL_SOURCE_STATE);
        if (settings.paused)
            alSourcePause(id);
        else if (state != AL_PLAYING && (state != AL_STOPPED || restart))
            alSourcePlay(id);
    }

    ALuint id = 0;
};

class BufferedVoice final : public IVoice {
public:
    explicit BufferedVoice(const Buffer& buffer) { alSourcei(source.id, AL_BUFFER, static_cast<ALint>(buffer.id)); }

    void Update(const VoiceSettings& settings) override
    {
        alSourcei(source.id, AL_LOOPING, settings.loop);
        source.Apply(settings, settings.loop);
    }

private:
    Source source;
};

class StreamedVoice final : public IVoice {
public:
    explicit StreamedVoice(const AudioClip& clip) : decoder(clip.file)
    {
        for (const Buffer& buffer : buffers)
            idle.push_back(buffer.id);
    }

    void Update(const VoiceSettings& settings) override
    {
        // A source that has not started counts all that it holds as played.
        if (source.Read(AL_SOURCE_STATE) != AL_INITIAL)
            for (ALint played = source.Read(AL_BUFFERS_PROCESSED); played > 0; --played)
                alSourceUnqueueBuffers(source.id, 1, &idle.emplace_back());
        // One piece a step is many times what is played in it.
        if (!idle.empty())
            QueuePiece(settings.loop);
        // Played pieces have been taken off above. A source that stopped because pieces came too
        // late therefore goes on with the new one, while at the end of a clip the queue is empty
        // and it stays stopped.
        source.Apply(settings, source.Read(AL_BUFFERS_QUEUED) > 0);
    }

private:
    void QueuePiece(bool loop)
    {
        std::array<std::int16_t, 16384> samples;
        std::size_t count = decoder.Read(samples);
        // With 10000 samples left of a looping clip, the other 6384 come from its start, so the
        // seam falls inside a piece and leaves no gap.
        if (count < samples.size() && loop) {
            decoder.Rewind();
            count += decoder.Read(std::span(samples).subspan(count));
        }
        // The clip has ended: the buffer stays idle.
        if (count == 0)
            return;
        Fill(idle.back(), decoder, std::span(samples).first(count));
        alSourceQueueBuffers(source.id, 1, &idle.back());
        idle.pop_back();
    }

    AudioDecoder decoder;
    std::array<Buffer, 8> buffers;
    std::vector<ALuint> idle;
    // Declared after `buffers` so that it is destroyed first: OpenAL does not delete a buffer that
    // a source still holds.
    Source source;
};

void CloseContext(ALCcontext* context)
{
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

class OpenAlDevice final : public IAudioDevice {
public:
    bool Start() { return context && alcMakeContextCurrent(context.get()); }

    std::unique_ptr<IVoice> Open(const AudioClip& clip) override
    {
        // Clears any earlier error, so that the check below tells only of this voice.
        alGetError();
        std::unique_ptr<IVoice> voice;
        if (clip.seconds > LongestBuffered)
            voice = std::make_unique<StreamedVoice>(clip);
        else
            voice = std::make_unique<BufferedVoice>(Decoded(clip));
        return alGetError() == AL_NO_ERROR ? std::move(voice) : nullptr;
    }

private:
    const Buffer& Decoded(const AudioClip& clip)
    {
        // A map's entries stay where they are, so voices can use the buffer while other files are
        // added.
        const auto [entry, isNew] = decoded.try_emplace(clip.file);
        if (isNew) {
            AudioDecoder decoder(clip.file);
            std::vector<std::int16_t> samples(static_cast<std::size_t>(decoder.frames * decoder.channels));
            samples.resize(decoder.Read(samples));
            Fill(entry->second.id, decoder, samples);
        }
        return entry->second;
    }

    // The order of these three matters: they are destroyed from the last to the first, the buffers
    // while the context still exists, and the context before its device is closed.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{alcOpenDevice(nullptr), &alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&CloseContext)> context{
        device ? alcCreateContext(device.get(), nullptr) : nullptr, &CloseContext};
    std::map<std::string, Buffer> decoded;
};

}

std::unique_ptr<IAudioDevice> OpenAudioDevice()
{
    auto device = std::make_unique<OpenAlDevice>();
    return device->Start() ? std::move(device) : nullptr;
}

}
