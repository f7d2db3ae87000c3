/*
 * Reads one sound entry into parts, each an ABC tune or a chain of sox effects, and refuses
 * whatever does not fit. The constructor either walks a 'layers' or 'sequence' list or takes the
 * entry itself as its one part, then settles loop and length, which depend on what the parts
 * turned out to be. The finished recipe also serves as text, by which the rendered sound is
 * cached.
 */
#include "bake/sound/Recipe.h"

#include "bake/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace confetti::bake {

namespace {

constexpr double DefaultTempo = 160;
constexpr double LongestSeconds = 300;

/// General MIDI programs, counted from 0.
const std::map<std::string, int> Instruments = {
    {"piano", 0},      {"celesta", 8},   {"glockenspiel", 9}, {"music-box", 10},  {"vibraphone", 11}, {"marimba", 12},
    {"xylophone", 13}, {"bells", 14},    {"organ", 19},       {"accordion", 21},  {"guitar", 24},     {"bass", 32},
    {"violin", 40},    {"cello", 42},    {"pizzicato", 45},   {"harp", 46},       {"timpani", 47},    {"strings", 48},
    {"choir", 52},     {"sing", 53},     {"trumpet", 56},     {"tuba", 58},       {"horn", 60},       {"oboe", 68},
    {"bassoon", 70},   {"clarinet", 71}, {"piccolo", 72},     {"flute", 73},      {"recorder", 74},   {"pan-flute", 75},
    {"bottle", 76},    {"whistle", 78},  {"ocarina", 79},     {"pad", 89},        {"crystal", 98},    {"kalimba", 108},
    {"tinkle", 112},   {"agogo", 113},   {"steel-drum", 114}, {"woodblock", 115}, {"taiko", 116},     {"tom", 117},
    {"seashore", 122}, {"bird", 123},    {"applause", 126},   {"drums", 0},
};

// These belong to a single part, so each layer has a tempo, gain and effects of its own; beside a
// list they are refused.
const std::set<std::string> PartKeys = {"tempo", "at", "gain", "effects"};
const std::set<std::string> SoundKeys = {"id", "voice", "level", "loop", "length"};

// Wraps bare notes in an ABC header, under which a plain letter is an eighth: at tempo 160 it
// lasts 60 / 160 / 2 = 0.1875 seconds. The key has to be one of Instruments, or at() throws
// something other than a Refusal.
std::string TuneOfNotes(const Value& notes, double tempo)
{
    std::string voice = fmt::format("%%MIDI program {}", Instruments.at(notes.key));
    // General MIDI plays percussion on channel 10, so the program line is replaced and the 0 in
    // the table goes unused.
    if (notes.key == "drums")
        voice = "%%MIDI channel 10";
    else if (notes.key == "sing")
        voice += "\n%%MIDI control 1 40"; // a little vibrato
    return fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={:.0f}\nK:C\n%%MIDI nobeataccents\n{}\n{}\n", tempo, voice,
                       notes.Text());
}

void ReadTune(const Value& tune, SoundPart& part)
{
    part.abc = tune.Text();
    if (!part.abc.ends_with(".abc"))
        return;
    // A tune's file is looked for beside the YAML file that names it. Without a slash rfind gives
    // npos, and npos + 1 is 0, which leaves the folder empty.
    const std::string folder = tune.place.file.substr(0, tune.place.file.rfind('/') + 1);
    part.abcFile = folder + tune.Text();
    const std::optional<std::string> text = ReadFile(part.abcFile);
    if (!text)
        tune.Refuse("there is no tune {}", part.abcFile);
    // The content replaces the name, so an edited tune changes Text() too.
    part.abc = *text;
}

double Seconds(const Value& value)
{
    if (value.Number() < 0 || value.Number() > LongestSeconds)
        value.Refuse("'{}' should be between 0 and {} seconds", value.key, LongestSeconds);
    return value.Number();
}

}

Recipe::Recipe(const Value& entry) : place(entry.place), level(entry["level"].NumberOr(0))
{
    // With both lists present 'sequence' is read, and the loop below refuses 'layers' as a
    // stranger beside it.
    sequence = bool(entry["sequence"]);
    if (const Value& list = entry[sequence ? "sequence" : "layers"]) {
        for (const Value& setting : entry.Entries()) {
            if (&setting != &list && !SoundKeys.contains(setting.key))
                setting.Refuse("'{}' does not belong beside '{}'", setting.key, list.key);
        }
        for (const Value& part : list.Items())
            AddPart(part, false);
        if (parts.empty())
            list.Refuse("'{}' is empty", list.key);
    } else {
        AddPart(entry, true);
    }

    if (entry["length"])
        length = Seconds(entry["length"]);
    // Music loops unless told otherwise. 'loop: 12.5' means true and sets the length as well, in
    // place of any 'length'; 'loop: true' keeps that length.
    loop = music;
    if (const Value& loops = entry["loop"]) {
        loop = loops.Text() != "false";
        if (loop && loops.Text() != "true")
            length = Seconds(loops);
    }
}

void Recipe::AddPart(const Value& entry, bool isWholeSound)
{
    SoundPart part{entry.place};
    int sources = 0;
    for (const Value& setting : entry.Entries()) {
        if (PartKeys.contains(setting.key) || (isWholeSound && SoundKeys.contains(setting.key)))
            continue;
        // A sox part leaves abc empty, by which the studio knows that there is no tune to play.
        if (setting.key == "sox")
            part.effects = setting.Text();
        else if (setting.key == "abc" || setting.key == "music")
            ReadTune(setting, part);
        else if (Instruments.contains(setting.key))
            part.abc = TuneOfNotes(setting, entry["tempo"].NumberOr(DefaultTempo));
        else
            setting.Refuse("'{}' is neither an instrument nor a setting of a sound", setting.key);
        // One part of music makes the whole sound music, whatever the others are.
        music |= setting.key == "music";
        ++sources;
    }
    if (sources != 1)
        entry.Refuse("a part is one instrument, 'sing', 'abc', 'music' or 'sox'; several go in 'layers'");

    if (entry["effects"])
        part.effects += ' ' + entry["effects"].Text();
    if (entry["at"])
        part.starts.clear();
    for (const Value& start : entry["at"].Items())
        part.starts.push_back(Seconds(start));
    part.gain = entry["gain"].NumberOr(0);
    parts.push_back(std::move(part));
}

// Places and file names are left out: moving an entry does not alter its sound. A new field that
// does must be added here, or the cache would answer with the old sound.
std::string Recipe::Text() const
{
    std::string text = fmt::format("{} {} {} {} {}", sequence, music, loop, length, level);
    for (const SoundPart& part : parts)
        text += fmt::format("|{}|{}|{}|{}", part.abc, part.effects, fmt::join(part.starts, " "), part.gain);
    return text;
}

}
