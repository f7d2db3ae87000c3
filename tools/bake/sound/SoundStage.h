#pragma once

#include "bake/Value.h"

namespace confetti::bake {

class Bake;

/// A sound as the tables know it.
struct Sound {
    Value entry;
    std::string path;
    int id = 0;
    /// The id of the voice line that it is, or 0.
    int voiceId = 0;
};

/// Renders every entry of `sounds` to <folder>/<name>.ogg and gives it an id.
std::vector<Sound> BakeSounds(Bake& bake);

}
