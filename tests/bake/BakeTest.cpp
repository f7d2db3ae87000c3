/*
 * Writes content files into a temporary folder, bakes them and hands the errors and output back to
 * the tests.
 */
#include "BakeTest.h"

#include "bake/Bake.h"

#include <cstdlib>

namespace confetti::bake {

BakeTest::BakeTest()
{
    // A cache folder set in the environment would let results from other runs into the test.
    unsetenv("CONFETTI_BAKE_CACHE");
}

void BakeTest::Write(const std::string& name, std::string_view text) const
{
    WriteFile(content + '/' + name, text);
}

void BakeTest::Draw(const std::string& path, std::string_view body, std::string_view attributes) const
{
    Write(path + ".svg", fmt::format("<svg {}>\n{}</svg>", attributes, body));
}

std::vector<std::string> BakeTest::Errors() const
{
    Bake bake({content}, folder.path + "/out");
    const bool baked = bake.Run();
    std::vector<std::string> errors = bake.diagnostics.Lines();
    // Success and an empty list of errors must go together.
    EXPECT_EQ(baked, errors.empty());
    for (std::string& error : errors) {
        // The extra character is the slash, so "<content>/toy.svg:1:" becomes "toy.svg:1:".
        if (error.starts_with(content))
            error.erase(0, content.size() + 1);
    }
    return errors;
}

Json BakeTest::ReadJson(const std::string& name) const
{
    return Json::parse(ReadFile(OutputFile(name)).value());
}

}
