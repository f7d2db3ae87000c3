/*
 * Renders a recipe by driving command line tools and doing the mixing in between itself. Record
 * asks Mix for the whole sound, Mix has Play render each part, and Play goes through PlayTune
 * first if the part has a tune. Record then sets the loudness and lets sox encode the result. The
 * parts share fixed file names in the scratch folder, so they must be rendered one after another.
 */
#include "bake/sound/Studio.h"

#include "bake/Files.h"
#include "bake/Program.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace confetti::bake {

namespace {

// An effect is as loud as its loudest moment, music as its average. The ceiling leaves room for the encoder's
// overshoot and for a few sounds at once.
constexpr double MomentSeconds = 0.15;
constexpr double EffectDecibels = -19;
constexpr double MusicDecibels = -24;
constexpr double CeilingDecibels = -3;

/// Stops a recipe that forgot to give its length.
constexpr int EndlessSeconds = 300;

const std::string Rate = std::to_string(Samples::Rate);

/// abc2midi only warns of a bar of the wrong length, which would put the voices out of step.
void RefuseFaults(const SoundPart& part, const std::string& log)
{
    for (const std::string& line : Split(log, '\n')) {
        if (!line.starts_with("Error") && line.find("time units") == line.npos)
            continue;
        int number = 0;
        // A line such as 'Error in line-char 7-12' gives 7; without a match the number stays 0. It
        // counts lines of the tune, so it is used just for tunes with a file of their own.
        std::sscanf(line.c_str(), "%*s in line-char %d", &number);
        const size_t colon = line.find(": ");
        throw Refusal{part.abcFile.empty() ? part.place : Place{part.abcFile, number},
                      "in the tune: " + line.substr(colon == line.npos ? 0 : colon + 2)};
    }
}

}

// Keeps a reference, so the recipe must outlive the studio. The channels follow from it: stereo
// for music, mono for the rest.
Studio::Studio(const Recipe& recipe)
    : recipe(recipe), channels(recipe.music ? 2 : 1),
      folder(std::filesystem::temp_directory_path() / "confetti-sound-XXXXXX")
{
    // mkdtemp writes the real name over the X's in place.
    if (!mkdtemp(folder.data()))
        throw std::runtime_error(fmt::format("cannot make {}: {}", folder, std::strerror(errno)));
}

Studio::~Studio()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string Studio::Record() const
{
    Samples mix = Mix();
    // The factor that brings the measured loudness to its target. For an effect measured at 0.05
    // it is 0.112 / 0.05 = 2.24, but with a peak of 0.4 the ceiling allows 0.708 / 0.4 = 1.77, and
    // the smaller one wins. A high 'level' is held back in the same way.
    const double even = recipe.music ? FromDecibels(MusicDecibels) / mix.Loudness(mix.Seconds())
                                     : FromDecibels(EffectDecibels) / mix.Loudness(MomentSeconds);
    mix.Amplify(std::min(even * FromDecibels(recipe.level), FromDecibels(CeilingDecibels) / mix.Peak()));

    const std::string raw = folder + "/mix.f32", ogg = folder + "/mix.ogg";
    WriteFile(raw, {reinterpret_cast<const char*>(mix.data.data()), mix.data.size() * sizeof(float)});
    // The raw file has no header, so rate and channels must be told. -R gives sox the same random
    // numbers on every run.
    Run(recipe.place, {"sox", "-R", "-r", Rate, "-c", std::to_string(channels), raw, "-C", "4", ogg});
    return ReadFile(ogg).value_or("");
}

Samples Studio::Mix() const
{
    Samples mix{channels};
    double previousEnd = 0, bars = 0;
    for (const SoundPart& part : recipe.parts) {
        Take take = Play(part);
        // Each part is first brought to the same loudness, so gains compare parts whatever their
        // instruments. Values may pass full scale here; Record brings them down.
        take.samples.Amplify(FromDecibels(part.gain) / take.samples.Loudness(MomentSeconds));
        const double origin = recipe.sequence ? previousEnd : 0;
        for (const double start : part.starts) {
            mix.Mix(take.samples, origin + start);
            // The next part of a sequence begins at the last note's end, while this one still
            // rings. If the first ends at 2 seconds, a second with 'at: 0.5' starts at 2.5. With
            // several starts the last in the list counts.
            previousEnd = origin + start + take.length.toLastNote;
            if (take.length.inBars > 0)
                bars = std::max(bars, origin + start + take.length.inBars);
        }
    }
    // A loop takes its given length before the bars of its tunes. Folding, unlike End, carries the
    // ringing over to the start.
    if (!recipe.loop)
        mix.End(recipe.length);
    else if (recipe.length > 0 || bars > 0)
        mix.Fold(recipe.length > 0 ? recipe.length : bars);
    else
        throw Refusal{recipe.place, "a loop without a tune needs its length: 'loop: seconds'"};
    // Record divides by the peak and the loudness, so neither may be zero.
    if (!(mix.Peak() > 0))
        throw Refusal{recipe.place, "this sound is silent"};
    return mix;
}

Studio::Take Studio::Play(const SoundPart& part) const
{
    const std::string wave = folder + "/tune.wav", raw = folder + "/part.f32";
    Take take{{channels}};
    std::vector<std::string> sox = {"sox", "-R", "-V1"};
    if (part.abc.empty()) {
        // Without a tune there is no input file, and the effects have to create the sound, as
        // synth does.
        sox.insert(sox.end(), {"-r", Rate, "-n"});
    } else {
        take.length = PlayTune(part, wave);
        sox.push_back(wave);
    }
    sox.insert(sox.end(), {"-r", Rate, "-c", std::to_string(channels), raw});
    std::string effects = part.effects;
    std::ranges::replace(effects, '\n', ' ');
    // The words go to sox as they are, without a shell: quotes do not hold an argument together.
    std::ranges::copy(Split(effects, ' '), std::back_inserter(sox));
    // Comes last, so it caps whatever the effects produce. A part that reaches the cap is taken
    // for endless below.
    sox.insert(sox.end(), {"trim", "0", std::to_string(EndlessSeconds)});
    Run(part.place, sox);

    const std::string bytes = ReadFile(raw).value_or("");
    take.samples.data.resize(bytes.size() / sizeof(float));
    if (!bytes.empty())
        std::memcpy(take.samples.data.data(), bytes.data(), take.samples.data.size() * sizeof(float));
    if (take.samples.Peak() < FromDecibels(-80))
        throw Refusal{part.place, "this part is silent"};
    if (take.samples.Seconds() >= EndlessSeconds)
        throw Refusal{part.place, "this part never ends; give synth a length"};
    if (part.abc.empty())
        take.length.toLastNote = take.samples.Seconds();
    return take;
}

TuneLength Studio::PlayTune(const SoundPart& part, const std::string& wave) const
{
    const std::string abc = folder + "/tune.abc", midi = folder + "/tune.mid";
    WriteFile(abc, part.abc + '\n');
    // A file left by the part before would otherwise pass for this tune if abc2midi wrote none.
    std::filesystem::remove(midi);
    RefuseFaults(part, Run(part.place, {"abc2midi", abc, "-o", midi}));
    const TuneLength length = MeasureMidi(ReadFile(midi).value_or(""));
    if (length.toLastNote == 0)
        throw Refusal{part.place, "the tune has no notes; it needs the lines X: and K: before them"};
    Run(part.place, {"fluidsynth", "-niq", "-r", Rate, "-g", "0.3", "-o", "synth.dynamic-sample-loading=1", "-O",
                     "float", "-F", wave, CONFETTI_SOUND_FONT, midi});
    return length;
}

std::string Studio::Run(const Place& place, const std::vector<std::string>& command) const
{
    return RunProgram(place, command, folder + "/log");
}

}
