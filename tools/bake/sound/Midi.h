#pragma once

#include <string_view>

namespace confetti::bake {

/// How long a tune is, in seconds.
struct TuneLength {
    double toLastNote = 0;
    /// Up to the end of the last bar.
    double inBars = 0;
};

/// Measures a standard MIDI file, following its changes of tempo and metre.
TuneLength MeasureMidi(std::string_view bytes);

}
