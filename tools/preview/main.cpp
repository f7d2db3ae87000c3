/*
 * Reads the command line, bakes the content, and writes one PNG of everything asked for.
 * ParseOptions turns the arguments into Options, or into nothing, which prints the usage. Run then
 * bakes, starts the studio on the baked resources, loads the tables, collects tiles in Subjects
 * and saves their sheet. A failure on the way is thrown as an exception and reported by main.
 */
#include "bake/Bake.h"
#include "config/DataManager.h"
#include "preview/Subjects.h"

#include <algorithm>

namespace confetti::preview {
namespace {

constexpr const char* Usage =
    R"(usage: preview [--colliders] [--hidden] [--poses] [--out FILE] [--scene NAME] [THING...]
Bakes the content and draws each THING on one sheet: a drawing, a folder of drawings, drawing:clip,
drawing:node for the particles there, or wearer+outfit+head-wear for a doll or mannequin dressed.
Those parts may be folders, for every choice of them, and names in dolls/ need no folder.
  --poses       draw the dressed standing, seated and lying
  --scene NAME  draw a scene with all that starts in it, by its folder or its id
  --colliders   show colliders, touch areas and anchor points
  --hidden      show the nodes that start switched off
  --out FILE    where the PNG goes; by default preview.png in the build folder
)";

struct Options {
    bool colliders = false;
    bool hidden = false;
    bool poses = false;
    // Adjacent literals are joined, so BUILD_FOLDER must itself be a string literal.
    std::string out = BUILD_FOLDER "/preview.png";
    std::string scene;
    std::vector<std::string> things;
};

std::optional<Options> ParseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        // Steps on at once, so that an option with a value finds it at next.
        const std::string& argument = *next++;
        if (argument == "--colliders")
            options.colliders = true;
        else if (argument == "--hidden")
            options.hidden = true;
        else if (argument == "--poses")
            options.poses = true;
        else if (argument == "--out" && next != arguments.end())
            options.out = *next++;
        else if (argument == "--scene" && next != arguments.end())
            options.scene = *next++;
        else if (argument.starts_with('-'))
            return std::nullopt;
        else
            options.things.push_back(argument);
    }
    // Options alone are not enough: there must be a scene or a thing to draw.
    return options.things.empty() && options.scene.empty() ? std::nullopt : std::optional(options);
}

// Looks at the name as it was typed, because Subjects later strips everything up to "content/".
bool IsFixture(const std::string& name)
{
    return name.starts_with("fixture") || name.find("tests/content") != name.npos;
}

const bake::Staging& SceneNamed(const std::string& name, const std::vector<bake::Staging>& stagings)
{
    for (const bake::Staging& staging : stagings) {
        // Takes the whole folder, its last name or the id in digits; the first match wins. The
        // reference points into the given list.
        if (staging.folder == name || bake::NameOf(staging.folder) == name || std::to_string(staging.id) == name)
            return staging;
    }
    throw std::runtime_error(fmt::format("there is no scene '{}'", name));
}

int Run(const Options& options)
{
    const bool fixtures = IsFixture(options.scene) || std::ranges::any_of(options.things, IsFixture);
    std::vector<std::string> roots{SOURCE_FOLDER "/content"};
    if (fixtures)
        roots.push_back(SOURCE_FOLDER "/tests/content");
    // Fixtures are baked into a folder of their own, so they do not mix with the ordinary
    // resources.
    const std::string resources = fixtures ? BUILD_FOLDER "/test-resources" : BUILD_FOLDER "/resources";

    // Whatever is wrong with the content, seeing the rest of it helps.
    bake::Bake bake(roots, resources);
    // A failed bake does not stop the drawing; it shows in the exit code at the end.
    const bool sound = bake.Run();

    // Comes after the bake, which fills the folder that the engine reads. Subjects keeps
    // references to the studio and the gallery, so both must outlive it.
    const Studio studio(resources, options.colliders);
    DataManager::Instance().LoadAll();
    Subjects subjects(studio, bake.gallery, options.hidden);
    if (options.poses)
        subjects.poses = {Pose::Standing, Pose::Seated, Pose::Lying};
    // The scene comes first on the sheet, then the things in the order given.
    if (!options.scene.empty())
        subjects.AddScene(SceneNamed(options.scene, bake.stagings));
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
        // Exit code 2 means bad arguments; 1 means an error or an unsound bake.
        return 2;
    }
    try {
        return Run(*options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "preview: {}\n", error.what());
        return 1;
    }
}
