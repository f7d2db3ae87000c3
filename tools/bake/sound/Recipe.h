#pragma once

#include "bake/Value.h"

namespace confetti::bake {

/// One voice of a sound: an ABC tune or a chain of sox effects.
struct SoundPart {
    Place place;
    std::string abc;
    /// The file that the tune came from, if any.
    std::string abcFile;
    /// They make the sound, or work on the tune.
    std::string effects;
    std::vector<double> starts{0};
    double gain = 0;
};

/// An entry of `sounds`, checked. Reading a bad one throws a Refusal.
struct Recipe {
    explicit Recipe(const Value& entry);

    /// Everything that decides how it sounds.
    std::string Text() const;

    Place place;
    std::vector<SoundPart> parts;
    /// Each part's starts count from the end of the part before.
    bool sequence = false;
    bool music = false;
    bool loop = false;
    /// Seconds. Zero is until it has died away, or for a loop the bars of its tunes.
    double length = 0;
    double level = 0;

private:
    void AddPart(const Value& entry, bool isWholeSound);
};

}
