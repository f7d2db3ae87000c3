#include "bench/Case.h"
#include "bench/TemporaryFolder.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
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

/// Starts the program with no display, and answers how many milliseconds it took to present its first frame.
double TimeToFirstFrame(const std::string& program, const TemporaryFolder& home)
{
    std::vector<std::string> environment = {"SDL_VIDEODRIVER=offscreen", "LD_PRELOAD=" BENCH_FIRST_FRAME,
                                            "XDG_DATA_HOME=" + home.Path() + "/data",
                                            "XDG_CONFIG_HOME=" + home.Path() + "/config"};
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
    close(ends[0]);
    if (!failed)
        waitpid(child, nullptr, 0);
    if (!presented)
        throw std::runtime_error(fmt::format("{} presented no frame", program));
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}

void MeasureLaunch()
{
    // The game keeps its saves from one launch to the next, as a child's would.
    TemporaryFolder home;
    std::vector<double> game, bare;
    for (int launch = 0; launch < Launches; ++launch) {
        bare.push_back(TimeToFirstFrame(BENCH_BARE_WINDOW, home));
        game.push_back(TimeToFirstFrame(BENCH_GAME, home));
    }
    const double bareMs = Median(bare);
    fmt::print("\nFrom launch to the first presented frame, the median of {} with no display:\n", Launches);
    fmt::print("  {:<54}{:>9.2f} ms\n", "a bare window with a GL context", bareMs);
    PrintFigure(fmt::format("the game ({} times the bare window's)", LaunchLimitShare), Median(game),
                LaunchLimitShare * bareMs, "ms");
}

}
