/*
 * Bakes small sounds from YAML and ABC text, then checks what can be heard, which ids were given
 * or what was refused. The listening tests decode the baked ogg files back to mono floats with sox
 * and measure length, loudness and peak. Every test writes its sources before it bakes, and
 * decoding reads the output of that bake.
 */
#include "BakeTest.h"

#include "bake/Files.h"
#include "bake/sound/Samples.h"

#include <fmt/core.h>

#include <cstdlib>
#include <cstring>

namespace confetti::bake {

namespace {

class SoundTest : public BakeTest {
protected:
    /// A baked sound, or a stretch of it, decoded to mono.
    Samples Hear(const std::string& name, const std::string& effects = "") const
    {
        const std::string raw = folder.path + "/heard.f32";
        // Effects follow the output name, so "trim -0.05" leaves just the last 0.05 seconds. The
        // .f32 ending makes sox write bare 32-bit floats with no header, so the bytes can be
        // copied straight into the samples.
        EXPECT_EQ(std::system(fmt::format("sox '{}' -c 1 '{}' {}", OutputFile(name + ".ogg"), raw, effects).c_str()),
                  0);
        const std::string bytes = ReadFile(raw).value();
        Samples samples{1, std::vector<float>(bytes.size() / sizeof(float))};
        std::memcpy(samples.data.data(), bytes.data(), bytes.size());
        return samples;
    }
};

TEST_F(SoundTest, MusicLastsWholeBarsAndItsLastNoteRingsOnIntoItsStart)
{
    // It opens with a rest, so all that is heard there has been folded back. Two bars at 120, and one at 60.
    Write("tune.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 14\nz c e|g e c|\nQ:1/4=60\nd z c|\n");
    Write("sounds.yaml", R"(sounds:
  theme: {music: tune.abc}
  ends-in-rest: {abc: "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\ncdef|g z3|", loop: true})");
    ASSERT_NO_FATAL_FAILURE(MustBake());
    EXPECT_NEAR(Hear("theme").Seconds(), 6, 0.002); // abc2midi changes the tempo one tick late
    // The closing rest counts: eight beats of half a second make 4 seconds, though the last note
    // is struck at 2.
    EXPECT_DOUBLE_EQ(Hear("ends-in-rest").Seconds(), 4);
    const double before = Hear("theme", "trim -0.05").Loudness(0.05),
                 after = Hear("theme", "trim 0 0.05").Loudness(0.05);
    // Two nearly silent ends would prove nothing about the ringing, so the end has to be audible
    // before the two are compared.
    EXPECT_GT(before, 0.002);
    EXPECT_NEAR(after / before, 1, 0.4);
}

TEST_F(SoundTest, SoundsAreEquallyLoudAndDoNotClip)
{
    Write("sounds.yaml", R"(sounds:
  faint: {sox: synth 0.3 sine 440 gain -40}
  sung: {sing: G E c2}
  soft: {sox: synth 0.3 sine 440, level: -6}
  click: {sox: synth 0.002 sine 2000 pad 0.01 0.01, level: 20}
  two: {sequence: [{sox: synth 0.2 sine 440}, {sox: synth 0.2 sine 660, at: [0.1, 0.4]}]})");
    ASSERT_NO_FATAL_FAILURE(MustBake());
    const double common = Hear("faint").Loudness(0.15);
    EXPECT_NEAR(Hear("sung").Loudness(0.15) / common, 1, 0.1);
    // A level of -6 dB is a factor of 10^(-6/20), about 0.5.
    EXPECT_NEAR(Hear("soft").Loudness(0.15) / common, 0.5, 0.05);
    EXPECT_LT(Hear("click").Peak(), 0.9);
    // The times in 'at' count from the end of the first sound: 0.2 + 0.4 + 0.2 = 0.8 seconds.
    EXPECT_NEAR(Hear("two").Seconds(), 0.8, 0.01);
    // The second sound first starts at 0.2 + 0.1 = 0.3, so 0.22 to 0.28 lies in the gap.
    EXPECT_LT(Hear("two", "trim 0.22 0.06").Peak(), 0.01);
}

TEST_F(SoundTest, GivenIdsAreKeptEvenNoughtAndTheOthersAreGivenOut)
{
    Write("sounds.yaml", "sounds:\n  band: {id: 0, sox: synth 0.1 sine 440}\n  pop: {sox: synth 0.1 sine 880}\n");
    MustBake();
    const Json audio = ReadJson("binconfigdata/tamuAudio.json");
    EXPECT_EQ(audio.at("0")["audioPath"], "band");
    EXPECT_EQ(audio.at("90001")["audioPath"], "pop");
    EXPECT_EQ(audio.size(), 2u);
}

TEST_F(SoundTest, EachMistakeIsRefusedAtItsLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{celeste: ceg}", "neither an instrument"},
        {"{harp: c, sox: synth 1}", "layers"},
        {"{harp: 'c ? e'}", "in the tune"},
        {"{music: none.abc}", "no tune"},
        {"{sox: synth 1 sine 440 fade}", "sox failed"},
        {"{sox: synth 1 sine 440 vol 0}", "silent"},
        {"{sox: synth 1 sine 440, loop: true}", "needs its length"},
        {"{sox: synth 1 sine 440, id: 7}", "already used"},
    };
    for (const auto& [sound, message] : cases) {
        SCOPED_TRACE(sound);
        Write("sounds.yaml", fmt::format("sounds:\n  good: {{id: 7, sox: synth 0.1 sine 440}}\n  bad: {}", sound));
        EXPECT_THAT(Errors(), IsOneRefusal("sounds.yaml:3", message));
    }

    Write("tune.abc", "X:1\nM:4/4\nL:1/4\nK:C\ncdef|cdef|\ncde|cdef|cdef|\n");
    Write("sounds.yaml", "sounds: {theme: {music: tune.abc}}");
    EXPECT_THAT(Errors(), IsOneRefusal("tune.abc:6", "3 time units"));
}

}

}
