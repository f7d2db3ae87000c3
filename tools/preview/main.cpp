#include "bake/Bake.h"
#include "preview/Subjects.h"

#include <algorithm>

namespace confetti::preview {
namespace {

constexpr const char* Usage = R"(usage: preview [--colliders] [--hidden] [--out FILE] THING...
Bakes the content and draws each THING on one sheet: a drawing, a folder of drawings, drawing:clip,
or drawing:node for the particles there.
  --colliders   show colliders, touch areas and anchor points
  --hidden      show the nodes that start switched off
  --out FILE    where the PNG goes; by default preview.png in the build folder
)";

struct Options {
    bool colliders = false;
    bool hidden = false;
    std::string out = BUILD_FOLDER "/preview.png";
    std::vector<std::string> things;
};

std::optional<Options> ParseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        if (argument == "--colliders")
            options.colliders = true;
        else if (argument == "--hidden")
            options.hidden = true;
        else if (argument == "--out" && next != arguments.end())
            options.out = *next++;
        else if (argument.starts_with('-'))
            return std::nullopt;
        else
            options.things.push_back(argument);
    }
    return options.things.empty() ? std::nullopt : std::optional(options);
}

int Run(const Options& options)
{
    const bool fixtures = std::any_of(options.things.begin(), options.things.end(), [](const std::string& thing) {
        return thing.starts_with("fixture") || thing.find("tests/content") != thing.npos;
    });
    std::vector<std::string> roots{SOURCE_FOLDER "/content"};
    if (fixtures)
        roots.push_back(SOURCE_FOLDER "/tests/content");
    const std::string resources = fixtures ? BUILD_FOLDER "/test-resources" : BUILD_FOLDER "/resources";

    // Whatever is wrong with the content, seeing the rest of it helps.
    bake::Bake bake(roots, resources);
    const bool sound = bake.Run();

    const Studio studio(resources, options.colliders);
    Subjects subjects(studio, bake.gallery, options.hidden);
    for (const std::string& thing : options.things)
        subjects.Add(thing);
    bake::WriteFile(options.out, MakeSheet(std::move(subjects.tiles)).ToPng());
    fmt::print("{}\n", options.out);
    return sound ? 0 : 1;
}

}
}

int main(int argc, char** argv)
{
    using namespace confetti::preview;
    const std::optional<Options> options = ParseOptions({argv + 1, argv + argc});
    if (!options) {
        fmt::print(stderr, "{}", Usage);
        return 2;
    }
    try {
        return Run(*options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "preview: {}\n", error.what());
        return 1;
    }
}
