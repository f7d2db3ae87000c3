/*
 * Finds how long a MIDI file plays: up to its last note, and up to the end of its last bar. Tracks
 * are read one after another into a single timeline, because a tempo or metre set in one track
 * holds for all. Ticks are turned into seconds only after the whole file is read, when every tempo
 * change is known.
 */
#include "bake/sound/Midi.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace confetti::bake {

namespace {

constexpr long Meta = 0xff, SystemExclusive = 0xf0, SetTempo = 0x51, SetMetre = 0x58;

/// Reads big-endian numbers; past the end they are zero.
struct Reader {
    std::string_view rest;

    std::string_view Take(size_t count)
    {
        // substr stops at the end, so fewer bytes than asked for may be taken.
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }

    long Fixed(size_t count)
    {
        long number = 0;
        for (const unsigned char byte : Take(count))
            number = number << 8 | byte;
        return number;
    }

    long Variable()
    {
        for (long number = 0;;) {
            const long byte = Fixed(1);
            // Seven bits a byte, the top bit meaning that more follow: 0x81 0x48 is 128 + 72 =
            // 200. Past the end a zero byte ends the loop.
            number = number << 7 | (byte & 0x7f);
            if (byte < 0x80)
                return number;
        }
    }
};

/// What happens when, in ticks.
struct Timeline {
    long ticksPerQuarter = 0;
    long lastNote = 0;
    long end = 0;
    std::map<long, long> microsecondsPerQuarter{{0, 500'000}};
    std::map<long, double> quartersPerBar{{0, 4}};

    void ReadTrack(Reader track)
    {
        long tick = 0, status = 0;
        while (track.rest.size() > 1) {
            tick += track.Variable();
            // Peeks through a copy of the reader. A byte below 0x80 is already data, and the event
            // reuses the status of the one before.
            if (Reader(track).Fixed(1) >= 0x80)
                status = track.Fixed(1);
            if (status == Meta) {
                const long type = track.Fixed(1);
                Reader data{track.Take(track.Variable())};
                if (type == SetTempo) {
                    microsecondsPerQuarter[tick] = data.Fixed(3);
                } else if (type == SetMetre) {
                    const long beats = data.Fixed(1);
                    // The lower number is stored as a power of two: 6/8 comes as 6 and 3, which
                    // makes 3 quarters.
                    quartersPerBar[tick] = 4.0 * beats / std::exp2(data.Fixed(1));
                }
            } else if (status >= SystemExclusive) {
                track.Take(track.Variable());
            } else {
                const long command = status >> 4;
                // Program change and channel pressure carry one data byte, other channel messages
                // two.
                track.Take(command == 0xc || command == 0xd ? 1 : 2);
                if (command <= 0x9) // note off, note on
                    lastNote = std::max(lastNote, tick);
            }
        }
        end = std::max(end, tick);
    }

    double Seconds(double tick) const
    {
        double seconds = 0;
        // Goes from the last tempo back to the first, adding the time spent in each. With 480
        // ticks a quarter, 500,000 from tick 0 and 250,000 from 960, tick 1920 gives 0.5 + 1 = 1.5
        // seconds.
        for (auto tempo = microsecondsPerQuarter.rbegin(); tempo != microsecondsPerQuarter.rend(); ++tempo) {
            if (tempo->first < tick) {
                seconds += (tick - tempo->first) / ticksPerQuarter * tempo->second / 1e6;
                tick = tempo->first;
            }
        }
        return seconds;
    }

    /// A track runs a few ticks past its last bar line, which is not to count as another bar.
    double EndOfLastBar() const
    {
        const auto& [start, quarters] = *quartersPerBar.rbegin();
        const double bar = quarters * ticksPerQuarter;
        // Bars count from the last change of metre, and an overrun of up to a sixteenth note is
        // forgiven. At 480 ticks and 4/4, an end at 3850 gives 3840, but one at 3970 gives 5760.
        return start + std::ceil((end - start - ticksPerQuarter / 4.0) / bar) * bar;
    }
};

}

TuneLength MeasureMidi(std::string_view bytes)
{
    Reader file{bytes};
    Timeline timeline;
    while (!file.rest.empty()) {
        const std::string_view type = file.Take(4);
        Reader chunk{file.Take(file.Fixed(4))};
        if (type == "MThd") {
            chunk.Take(4);
            timeline.ticksPerQuarter = chunk.Fixed(2);
        } else if (type == "MTrk") {
            timeline.ReadTrack(chunk);
        }
    }
    // Without a usable header the conversion to seconds would divide by zero.
    if (timeline.ticksPerQuarter == 0)
        return {};
    return {timeline.Seconds(timeline.lastNote), timeline.Seconds(timeline.EndOfLastBar())};
}

}
