/*
 * Opens sound files through libsndfile, either just long enough to work out a clip's length or for
 * as long as a decoder hands out 16-bit samples.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Resources.h"

#include <sndfile.h>

namespace confetti {

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path)
{
    std::string file = Resources::FilePath(path + ".ogg");
    const AudioDecoder decoder(file);
    if (!decoder)
        return nullptr;
    // A frame holds one sample of every channel, so 88200 frames at 44100 Hz last 2 seconds in
    // mono and stereo alike.
    const float seconds = static_cast<float>(decoder.frames) / static_cast<float>(decoder.rate);
    return std::make_shared<AudioClip>(AudioClip{std::move(file), seconds});
}

AudioDecoder::AudioDecoder(const std::string& file) : stream(nullptr, &sf_close)
{
    SF_INFO info{};
    // A failed open leaves the stream null: the decoder tests false, Read answers 0 and Rewind
    // does nothing.
    stream.reset(sf_open(file.c_str(), SFM_READ, &info));
    channels = info.channels;
    rate = info.samplerate;
    frames = info.frames;
}

std::size_t AudioDecoder::Read(std::span<std::int16_t> samples)
{
    return stream ? static_cast<std::size_t>(sf_read_short(stream.get(), samples.data(), std::ssize(samples))) : 0;
}

void AudioDecoder::Rewind()
{
    if (stream)
        sf_seek(stream.get(), 0, SEEK_SET);
}

}
