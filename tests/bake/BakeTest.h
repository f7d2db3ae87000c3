#pragma once

#include "bake/Json.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace confetti::bake {

/// Bakes a few files of content in a folder of their own, with a cache of their own.
class BakeTest : public testing::Test {
protected:
    BakeTest();

    /// Adds or replaces a file of the content.
    void Write(const std::string& name, std::string_view text) const;
    /// Writes `path`.svg: a root with these attributes on line 1, and the body from line 2.
    void Draw(const std::string& path, std::string_view body, std::string_view attributes = "") const;

    /// Bakes, and gives the errors as "file:line: error: message" with the file named from the content's folder.
    std::vector<std::string> Errors() const;
    /// For content that should bake.
    void MustBake() const { ASSERT_THAT(Errors(), testing::IsEmpty()); }

    std::string OutputFile(const std::string& name) const { return folder.path + "/out/" + name; }
    Json ReadJson(const std::string& name) const;

    TemporaryFolder folder;
    const std::string content = folder.path + "/content";
};

/// Matches a list of exactly one error, at that "file:line" and with those words in it.
inline auto IsOneRefusal(const std::string& place, const std::string& words)
{
    return testing::ElementsAre(testing::AllOf(testing::StartsWith(place + ':'), testing::HasSubstr(words)));
}

}
