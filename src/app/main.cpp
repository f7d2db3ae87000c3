#include "app/desktop/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/OpenAlDevice.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <optional>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace confetti {
namespace {

using Clock = std::chrono::steady_clock;
using Steps = std::chrono::duration<double, std::ratio<1, Time::StepsPerSecond>>;

constexpr int MostStepsAtOnce = 4;

/// HOME, or else the user's own home folder from the user database; nothing for a user with neither.
std::optional<std::string> HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(1 << 14);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir)
        return found->pw_dir;
    return std::nullopt;
}

/// The game's folder in the one that the variable names, or else below the home folder; nothing without either.
std::optional<std::string> XdgFolder(const char* variable, const char* belowHome)
{
    const char* chosen = std::getenv(variable);
    if (chosen && *chosen == '/')
        return std::string(chosen) + "/confetti";
    const std::optional<std::string> home = HomeFolder();
    if (!home)
        return std::nullopt;
    return fmt::format("{}/{}/confetti", *home, belowHome);
}

std::int64_t Calendar()
{
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

/// What the first frame need not wait for: the window's icon, which is cut from a whole atlas page, and the sound
/// device, which takes about as long to find as the graphics. The logo's tune starts well after this.
void AfterTheFirstFrame(Application& game)
{
    game.window.SetIcon("common/icon");
    if (auto sound = OpenAudioDevice())
        Engine::Provide(std::move(sound));
}

void Play(Application& game)
{
    // Half a step in hand keeps a display of about 60 Hz at one step a frame, whichever way its timing jitters.
    constexpr Steps inHand(0.5);
    Steps owed = Steps(1) + inHand;
    bool started = false;
    for (auto last = Clock::now(); !game.engine.IsQuitting();) {
        const auto now = Clock::now();
        owed = std::min<Steps>(owed + (now - std::exchange(last, now)), Steps(MostStepsAtOnce) + inHand);
        if (owed < Steps(1)) {
            std::this_thread::sleep_for(Steps(1) + inHand - owed);
            continue;
        }
        game.window.PollEvents();
        const bool seen = !game.window.IsMinimised();
        for (; owed >= Steps(1); owed -= Steps(1))
            game.engine.Step(seen && owed < Steps(2));
        if (seen)
            game.window.Present();
        if (!std::exchange(started, true))
            AfterTheFirstFrame(game);
    }
}

}
}

int main(int argc, char** argv)
{
    using namespace confetti;

    LaunchOptions options{
        .engine = {.seed = std::random_device()(), .resourceFolder = FindResourceFolder(), .calendar = Calendar}};
    CLI::App commandLine("A wedding dollhouse for small children.", "confetti");
    commandLine.set_version_flag("--version", "Confetti " CONFETTI_VERSION);
    commandLine.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    options.AddTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv);
    // The folders that were not named are found only now, so that a user without a home folder can name them.
    if (options.engine.dataFolder.empty()) {
        const std::optional<std::string> folder = XdgFolder("XDG_DATA_HOME", ".local/share");
        if (!folder) {
            fmt::print(stderr, "confetti: there is no home folder to keep the saves in, since HOME is unset and the "
                               "user database has none for this user; name a folder with --data-dir DIR or "
                               "XDG_DATA_HOME\n");
            return 1;
        }
        options.engine.dataFolder = *folder;
    }
    // The settings may be absent, so without a home folder there are none unless they are named.
    if (options.settingsFile.empty())
        if (const std::optional<std::string> folder = XdgFolder("XDG_CONFIG_HOME", ".config"))
            options.settingsFile = *folder + "/settings.json";

    try {
        Application game(options);
        Engine::Provide<ILinkOpener>(std::make_unique<DesktopLinkOpener>());
        Play(game);
    } catch (const StartupError& error) {
        fmt::print(stderr, "confetti: {}\n", error.what());
        return 1;
    }
}
