/*
 * Writes settings texts to one file in the test's data folder and checks what Settings::Read makes
 * of them: values, warnings or a StartupError. Read writes and parses in one go, so a refusal
 * leaves it as an exception. Refusal parses whatever already stands at the path and turns the
 * error into its text, which lets a test put something there first that Read could not make.
 * Warnings gather in a list of the fixture, and the tests compare its length as well as its lines,
 * so an extra warning fails too.
 */
#include "config/Settings.h"

#include "engine/core/Log.h"
#include "support/EngineTest.h"
#include "support/Fifo.h"
#include "support/ManyMembers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace confetti {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsFile : public EngineTest {
protected:
    Settings Read(const std::string& text) const
    {
        // The stream is a temporary that closes at the end of this statement, so the text is in
        // the file before it is read below.
        std::ofstream(file) << text;
        return Settings::Read(file);
    }
    /// What the game says of the file as it stands, if it refuses it.
    std::string Refusal() const
    {
        try {
            Settings::Read(file);
        } catch (const StartupError& error) {
            return error.what();
        }
        // Stands for no error at all, so a comparison with a refusal fails and shows that the file
        // was accepted.
        return "taken";
    }

    const std::string file = dataFolder.path + "/settings.json";
};

TEST_F(SettingsFile, ConsentIsRequiredOnlyByTrueAndAnyOtherWordIsRefused)
{
    const struct {
        const char* member;
        bool required;
    } taken[] = {{R"("consentRequired": "true")", true},
                 {R"("consentRequired": "false")", false},
                 {R"("consentRequired": "")", false},
                 {R"("platform": "ios")", false}};
    // Doubled braces in the format give single ones, so the last case reads {"platform": "ios"}
    // and shows that a missing member counts as false.
    for (const auto& [member, required] : taken)
        EXPECT_EQ(Read(fmt::format("{{{}}}", member)).consentRequired, required) << member;

    // These go in as raw JSON: the first three are texts, while true and null are bare values.
    // Case matters too, as "True" is refused.
    for (const char* refused : {R"("yes")", R"("True")", R"("1")", "true", "null"}) {
        try {
            Read(fmt::format(R"({{"consentRequired": {}}})", refused));
            ADD_FAILURE() << refused << " was taken";
        } catch (const StartupError& error) {
            EXPECT_THAT(error.what(), HasSubstr(R"("consentRequired" in the settings file)")) << refused;
            EXPECT_THAT(error.what(), HasSubstr(R"(takes "true", "false" or nothing)")) << refused;
        }
    }
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(SettingsFile, ATextThatIsNullIsRefusedAsAnyOtherThatIsNoText)
{
    for (const char* name : {"platform", "crossPromotionHost", "firstGameTitle"}) {
        // Written without Read, which would let the error out before Refusal could turn it into
        // text.
        std::ofstream(file) << fmt::format(R"({{"{}": null}})", name);
        EXPECT_EQ(Refusal(), fmt::format(R"("{}" in the settings file {} is not a text)", name, file));
    }
}

TEST_F(SettingsFile, AMemberThatTheGameDoesNotKnowIsWarnedOfOnceAndTheRestIsRead)
{
    // The first name lacks its last letter, so its "true" must not reach consentRequired.
    const Settings settings =
        Read(R"({"consentRequire": "true", "platform": "ios", "later": {"nested": 1}, "contact": "a@b"})");
    EXPECT_FALSE(settings.consentRequired);
    EXPECT_EQ(settings.platform, "ios");
    EXPECT_EQ(settings.contact, "a@b");
    // Two and not three: the unknown object is named once, and the member nested in it is not
    // named. The assertion stops the test here if the list is too short for the indexes below.
    ASSERT_THAT(warnings, testing::SizeIs(2));
    EXPECT_THAT(warnings[0], HasSubstr(R"("consentRequire")"));
    EXPECT_THAT(warnings[1], HasSubstr(R"("later")"));
}

TEST_F(SettingsFile, OneOfManyMembersThatTheGameDoesNotKnowIsReadAsFastAsItsBytesAndSaidInAFewLines)
{
    // Below the largest settings file, with as many bytes of empty objects in a member of its own beside.
    constexpr std::size_t Bytes = 1'000'000;
    const auto secondsToRead = [this](const std::string& unknown) {
        // Both measurements go through here, so the list holds the warnings of the latest one
        // alone.
        warnings.clear();
        return ManyMembers::SecondsOf(
            [&] { EXPECT_EQ(Read(fmt::format(R"({{"platform": "ios", {}}})", unknown)).platform, "ios"); });
    };
    // The yardstick: much the same number of bytes, but under a single unknown name.
    const double ordinary = secondsToRead(fmt::format(R"("later": [{}])", ManyMembers::EmptyObjects(Bytes)));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr(R"("later", which is no setting of this game; it is left out)")));

    const std::string members = ManyMembers::Members(Bytes);
    const double many = secondsToRead(members);
    // Colons stand for members here, which holds as long as no name or value contains one.
    const auto count = std::ranges::count(members, ':');
    std::printf("%td unknown members: %.3f s, against %.3f s\n", count, many, ordinary);
    // A ratio to the yardstick, so that the speed of the machine matters little.
    EXPECT_LT(many, ordinary * ManyMembers::MostSlower);
    // Three members are named and the fourth line sums up the rest, hence count - 3 below.
    ASSERT_THAT(warnings, testing::SizeIs(4));
    EXPECT_THAT(warnings[0], HasSubstr(R"("m0000000", which is no setting of this game; it is left out)"));
    EXPECT_THAT(warnings[2], HasSubstr(R"("m0000002")"));
    EXPECT_THAT(warnings[3], HasSubstr(fmt::format("has {} more members that are no settings of this game; they are "
                                                   "left out",
                                                   count - 3)));
}

TEST_F(SettingsFile, AnUnknownNameIsSaidByItsStartWhenItIsLong)
{
    // The first letter takes two bytes in UTF-8, so the name has 200002. The warning keeps 64 of
    // them: that letter and 62 of the x.
    const std::string name = "é" + std::string(200'000, 'x');
    Read(fmt::format(R"({{"{}": "1", "short": "2"}})", name));
    ASSERT_THAT(warnings, testing::SizeIs(2));
    EXPECT_LT(warnings[0].size(), 300u);
    EXPECT_THAT(warnings[0],
                HasSubstr(fmt::format(R"name("é{}… (200002 bytes)", which is no setting)name", std::string(62, 'x'))));
    EXPECT_THAT(warnings[1], HasSubstr(R"("short", which is no setting of this game)"));
}

TEST_F(SettingsFile, OneThatIsNoFileOrIsHugeIsRefusedUnread)
{
    {
        // Opening a FIFO to read blocks by default until a writer comes, so its kind has to be
        // settled before its content.
        const Fifo fifo(file);
        EXPECT_EQ(Refusal(), fmt::format("cannot read the settings file {}: it is not a regular file", file));
        EXPECT_FALSE(fifo.LetGo());
    }
    // Otherwise the next write could open the FIFO instead of making a plain file. Removing a path
    // that is already gone is no error.
    std::filesystem::remove(file);

    // Makes the file that is resized next, with a valid object at its start, so that its size is
    // the reason for the refusal.
    Read("{}");
    // Of nothing but zeros after the object, which takes no room on the disk.
    std::filesystem::resize_file(file, 300 << 20);
    const std::uint64_t before = BytesRead();
    EXPECT_EQ(Refusal(), fmt::format("the settings file {} is larger than the {} bytes that settings may take", file,
                                     Settings::LargestFile));
    // Less was read than the limit allows, so the size was judged without reading up to it.
    EXPECT_LT(BytesRead() - before, Settings::LargestFile);
}

}
}
