#include "bench/Case.h"
#include "bench/TemporaryFolder.h"
#include "support/Flood.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace confetti::bench {
namespace {

constexpr int Launches = 7;
/// The descriptor on which the first frame is told; see FirstFrame.cpp.
constexpr int TellingDescriptor = 3;
constexpr double LaunchLimitShare = 1.5;
/// A later start, after a flood of huge promotion icons, against a clean one.
constexpr double LaterStartLimitShare = 1.2;
constexpr int FloodIcons = 24, FloodSide = 4096;
/// What a start holds is weighed this many frames on, once the pictures that it decodes ahead have come.
constexpr int SettledFrames = 120;
constexpr double HeapSlackMb = 0.5;
/// Where nothing answers.
constexpr const char* GoneServer = "http://127.0.0.1:9";

struct FirstFrame {
    double ms = 0;
    double residentMb = 0;
};

/// Starts the program with no display, and answers how long it took to present its first frame, and what it held
/// after that many frames.
FirstFrame TimeToFirstFrame(const std::string& program, const TemporaryFolder& home, int frames = 1)
{
    std::vector<std::string> environment = {
        "SDL_VIDEODRIVER=offscreen", "LD_PRELOAD=" BENCH_FIRST_FRAME, "XDG_DATA_HOME=" + home.Path() + "/data",
        "XDG_CONFIG_HOME=" + home.Path() + "/config", fmt::format("BENCH_FRAMES={}", frames)};
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    std::vector<char*> pointers;
    for (std::string& variable : environment)
        pointers.push_back(variable.data());
    pointers.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], TellingDescriptor);
    // What the sound and graphics libraries say about a machine with no devices is beside the point.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::string name = program;
    char* arguments[] = {name.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, pointers.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    char told = 0;
    const bool presented = !failed && read(ends[0], &told, 1) == 1;
    const auto end = std::chrono::steady_clock::now();
    std::string resident;
    for (char c = 0; presented && read(ends[0], &c, 1) == 1 && c != '\n';)
        resident += c;
    close(ends[0]);
    if (!failed)
        waitpid(child, nullptr, 0);
    if (!presented)
        throw std::runtime_error(fmt::format("{} presented no frame", program));
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            resident.empty() ? 0 : std::stod(resident) / 1024};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

/// The game's settings in that home: promotion feeds from a server that is gone.
void NameAGoneServer(const TemporaryFolder& home)
{
    WriteFile(home.Path() + "/config/confetti/settings.json",
              fmt::format(R"({{"crossPromotionHost": "{0}", "loadingPromotionHost": "{0}"}})", GoneServer));
}

/// What an older game kept of a feed of huge icons, each as it came, from the server that is gone.
void FillWithAFlood(const TemporaryFolder& home)
{
    static const std::string png = Flood::Png(FloodSide);
    Flood::WriteOlderCache(home.Path() + "/data/confetti", GoneServer, "icons", FloodIcons, png);
}

/// Starts the game on a clean data folder and on one that a flood left, in turn, with the server gone. Each is new, so
/// that the two differ only in the flood.
void MeasureLaterStart()
{
    std::vector<double> cleanMs, cleanMb, laterMs, laterMb;
    for (int launch = 0; launch < Launches; ++launch) {
        TemporaryFolder clean, flooded;
        NameAGoneServer(clean);
        NameAGoneServer(flooded);
        FillWithAFlood(flooded);
        const FirstFrame first = TimeToFirstFrame(BENCH_GAME, clean, SettledFrames);
        const FirstFrame later = TimeToFirstFrame(BENCH_GAME, flooded, SettledFrames);
        cleanMs.push_back(first.ms);
        cleanMb.push_back(first.residentMb);
        laterMs.push_back(later.ms);
        laterMb.push_back(later.residentMb);
    }
    fmt::print(
        "\nA start after a flood of {} icons of {} px, with the server gone, beside a clean one, medians of {}:\n",
        FloodIcons, FloodSide, Launches);
    fmt::print("  {:<54}{:>9.2f} ms, {:.1f} MB resident {} frames on\n", "a clean data folder", Median(cleanMs),
               Median(cleanMb), SettledFrames);
    PrintFigure(fmt::format("the flooded one ({} times the clean one's)", LaterStartLimitShare), Median(laterMs),
                LaterStartLimitShare * Median(cleanMs), "ms");
    // The C library's heap grows in steps of 128 kB, and what a few small records of the index take may tip it.
    PrintFigure("what the flooded one holds (the clean one's + 0.5)", Median(laterMb), Median(cleanMb) + HeapSlackMb,
                "MB");
}

}

void MeasureLaunch()
{
    // The game keeps its saves from one launch to the next, as a child's would.
    TemporaryFolder home;
    std::vector<double> game, bare;
    for (int launch = 0; launch < Launches; ++launch) {
        bare.push_back(TimeToFirstFrame(BENCH_BARE_WINDOW, home).ms);
        game.push_back(TimeToFirstFrame(BENCH_GAME, home).ms);
    }
    const double bareMs = Median(bare);
    fmt::print("\nFrom launch to the first presented frame, the median of {} with no display:\n", Launches);
    fmt::print("  {:<54}{:>9.2f} ms\n", "a bare window with a GL context", bareMs);
    PrintFigure(fmt::format("the game ({} times the bare window's)", LaunchLimitShare), Median(game),
                LaunchLimitShare * bareMs, "ms");
    MeasureLaterStart();
}

}
