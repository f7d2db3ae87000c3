#pragma once

#include "bake/sound/Midi.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Samples.h"

namespace confetti::bake {

/// Turns one recipe into sound with abc2midi, fluidsynth and sox, in a scratch folder of its own.
class Studio {
public:
    explicit Studio(const Recipe& recipe);
    Studio(const Studio&) = delete;
    ~Studio();

    /// The bytes of an Ogg Vorbis file. Throws a Refusal with what a tool complained of.
    std::string Record() const;

private:
    struct Take {
        Samples samples;
        TuneLength length;
    };

    Samples Mix() const;
    Take Play(const SoundPart& part) const;
    TuneLength PlayTune(const SoundPart& part, const std::string& wave) const;
    /// Runs a tool and gives what it printed.
    std::string Run(const Place& place, const std::vector<std::string>& command) const;

    const Recipe& recipe;
    const int channels;
    std::string folder;
};

}
