/*
 * Runs a command-line tool as a child process, waits for it to end and reads its output back from
 * a log file; a failed start and a failed run both become a Refusal.
 */
#include "bake/Program.h"

#include "bake/Files.h"
#include "bake/Value.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace confetti::bake {

std::string RunProgram(const Place& place, const std::vector<std::string>& command, const std::string& logFile)
{
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Has to come after stdout is opened on the log, as it makes stderr a copy of that descriptor.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        throw Refusal{place, fmt::format("cannot run {}: {}", command[0], std::strerror(error))};

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const std::string log = ReadFile(logFile).value_or("");
    // This is the raw wait status, so a non-zero exit code and death by a signal both count as
    // failure. The message quotes the log's first line.
    if (status != 0)
        throw Refusal{place, fmt::format("{} failed: {}", command[0], log.substr(0, log.find('\n')))};
    return log;
}

}
