#include "Commands.h"
#include "FolderServer.h"
#include "SaveMoments.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <span>

#include <sys/wait.h>
#include <unistd.h>

namespace confetti::playtest {
namespace {

namespace fs = std::filesystem;

void PrintFailure(const Line& line, const char* message)
{
    fmt::print(stderr, "{}:{}: {}\n    {}\n", line.file, line.number, line.text, message);
}

/// Takes the lines at the top of the script that say how the game is to be started. A server that they ask for is
/// started here, so that it lasts through every life of the game.
void SetUp(std::vector<Line>& script, StageOptions& options, std::unique_ptr<FolderServer>& server)
{
    std::string served;
    for (; !script.empty(); script.erase(script.begin())) {
        Words words(script.front().text);
        if (words.Take("fixtures"))
            options.launch.engine.resourceFolder = FindResourceFolder("test-resources");
        else if (words.Take("settings"))
            options.launch.settingsFile = PathFrom(script.front(), words.Text());
        else if (words.Take("saves"))
            fs::copy(PathFrom(script.front(), words.Text()), options.launch.engine.dataFolder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        else if (words.Take("serve"))
            served = PathFrom(script.front(), words.Text());
        else if (words.Take("size")) {
            if (const std::string size = words.Text(); !options.launch.ReadSize(size))
                throw Failure("expected a size like 1920x1080, found \"{}\"", size);
        } else
            break;
        words.ExpectEnd();
    }
    if (served.empty())
        return;
    server = std::make_unique<FolderServer>(served, options.launch.engine.resourceFolder);
    // The settings name the server as $host, which is only known now. They are kept beside the shots.
    if (std::string& file = options.launch.settingsFile; !file.empty()) {
        const std::optional<std::string> settings = Files::Read(file);
        const std::string filled = options.outFolder + '/' + fs::path(file).stem().string() + "-served.json";
        if (!settings || !Files::Write(filled, server->Fill(*settings)))
            throw Failure("cannot fill {} in as {}", file, filled);
        file = filled;
    }
}

/// One life of the game. It dies where the script restarts it, and otherwise shuts down.
int Live(const StageOptions& options, std::span<const Line> lines, bool dies)
{
    Stage stage(options);
    for (const Line& line : lines) {
        try {
            if (&line == lines.data())
                stage.Step();
            Perform(stage, Words(line.text));
        } catch (const Failure& failure) {
            PrintFailure(line, failure.what());
            const std::string picture = fs::path(line.file).stem().string() + "-failure";
            stage.Shot(picture);
            fmt::print(stderr, "    see {}.png\n", stage.OutPath(picture));
            return 1;
        }
    }
    // It dies once its saves are on the disk; those of every moment before are tried apart.
    if (dies) {
        Files::Settle();
        _exit(0);
    }
    return 0;
}

/// Lives that life in a process of its own, and answers whether it passed.
bool Passes(const StageOptions& options, std::span<const Line> lines, bool dies)
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            const int result = Live(options, lines, dies);
            if (result == 0)
                fmt::print(stderr, "played to the end\n");
            std::exit(result);
        } catch (const std::runtime_error& error) {
            fmt::print(stderr, "playtest: {}\n", error.what());
            _exit(1);
        }
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        throw Failure("cannot start the game");
    if (WIFSIGNALED(status))
        throw Failure("expected the game to live, found it killed by signal {}", WTERMSIG(status));
    return status == 0;
}

bool Play(const StageOptions& options, std::span<const Line> script)
{
    for (auto first = script.begin();;) {
        const auto restart =
            std::find_if(first, script.end(), [](const Line& line) { return Words(line.text).Take("restart"); });
        if (!Passes(options, {first, restart}, restart != script.end()))
            return false;
        if (restart == script.end())
            return true;
        first = restart + 1;
    }
}

/// Plays the script, and then starts a game from what was on the disk after each of its saves.
bool PlayWithSuddenDeaths(StageOptions options, std::span<const Line> script)
{
    const std::string folder = options.outFolder + "/saves";
    fs::remove_all(folder);
    fs::create_directory(folder);
    KeepSaveMomentsIn(folder);
    if (!Play(options, script))
        return false;
    KeepSaveMomentsIn({});

    // Each game starts from a copy, since it writes to its folder, and a moment that fails is best seen as it was.
    const std::vector<SaveMoment> moments = SaveMomentsIn(folder);
    options.launch.engine.dataFolder = folder + "/started";
    for (const SaveMoment& moment : moments) {
        fs::remove_all(options.launch.engine.dataFolder);
        fs::copy(moment.dataFolder, options.launch.engine.dataFolder);
        if (!Passes(options, moment.check, true))
            return false;
    }
    fs::remove_all(options.launch.engine.dataFolder);
    fmt::print("the game was started again from each of {} saves\n", moments.size());
    return !moments.empty();
}

}
}

int main(int argc, char** argv)
{
    using namespace confetti;
    using namespace confetti::playtest;

    StageOptions options{.launch = {.window = {.offscreen = true}, .engine = {.resourceFolder = FindResourceFolder()}}};
    std::string script;
    bool suddenDeaths = false;
    std::string flakySave;
    CLI::App commandLine("Plays a script against the real game, with no display.", "playtest");
    options.launch.AddTo(commandLine);
    commandLine.add_option("--seed", options.launch.engine.seed, "The seed of all chance")->type_name("N");
    commandLine.add_flag("--draw", options.drawEveryStep, "Draw every step, not only the shots");
    commandLine.add_flag("--sudden-deaths", suddenDeaths, "Also start a game from the files as each save left them");
    commandLine.add_option("--flaky-save", flakySave, "Fail the first try at writing each new content of that file")
        ->type_name("NAME");
    commandLine.add_option("--out", options.outFolder, "Where shots and reports go")->type_name("DIR");
    commandLine.add_option("SCRIPT", script, "See docs/playtests.md")->required();
    CLI11_PARSE(commandLine, argc, argv);

    std::string& dataFolder = options.launch.engine.dataFolder;
    const bool temporary = dataFolder.empty();
    bool passed = false;
    try {
        if (temporary && !mkdtemp((dataFolder = fs::temp_directory_path() / "playtest-XXXXXX").data()))
            throw Failure("cannot make a data folder");
        fs::create_directories(options.outFolder);
        std::vector<Line> lines = ReadScript(script);
        std::unique_ptr<FolderServer> server;
        SetUp(lines, options, server);
        if (!flakySave.empty())
            FailFirstWritesOf(flakySave);
        passed = suddenDeaths ? PlayWithSuddenDeaths(options, lines) : Play(options, lines);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
    }
    if (temporary)
        fs::remove_all(dataFolder);
    return passed ? 0 : 1;
}
