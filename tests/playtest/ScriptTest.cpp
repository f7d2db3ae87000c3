/*
 * Writes two small script files into a temporary folder, one including the other, and checks which
 * lines ReadScript returns and how Words then takes one of them apart.
 */
#include "playtest/Script.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace confetti::playtest {
namespace {

std::vector<std::string> Texts(const std::vector<Line>& lines)
{
    std::vector<std::string> texts;
    for (const Line& line : lines)
        texts.push_back(line.text);
    return texts;
}

TEST(Script, ACommentIsALineOfItsOwnAndALinkMayHoldAHash)
{
    const TemporaryFolder folder;
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before ReadScript opens it.
    std::ofstream(folder.path + "/menus.play") << "# The policy, named for this game.\n"
                                                  "tap SettingUI/btn\n"
                                                  "   # Indented, and after a blank line.\n"
                                                  "\n"
                                                  "include policy.steps\n"
                                                  "#tap SettingUI/btn\n";
    std::ofstream(folder.path + "/policy.steps") << "\texpect link https://example.org/privacy#app=Confetti\n";

    const std::vector<Line> lines = ReadScript(folder.path + "/menus.play");
    ASSERT_THAT(Texts(lines),
                testing::ElementsAre("tap SettingUI/btn", "\texpect link https://example.org/privacy#app=Confetti"));
    EXPECT_EQ(lines[1].number, 1);

    Words link(lines[1].text);
    EXPECT_TRUE(link.Take("expect"));
    EXPECT_TRUE(link.Take("link"));
    EXPECT_EQ(link.Text(), "https://example.org/privacy#app=Confetti");
    EXPECT_NO_THROW(link.ExpectEnd());
}

}
}
