#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include <sys/wait.h>
#include <unistd.h>

namespace confetti::bench {

/// Runs it in a process of its own, so that it starts with nothing loaded, drawn or resident, and hands back what it
/// returns. What it prints comes before anything printed afterwards.
template <class Result>
std::optional<Result> Apart(const std::function<Result()>& part)
{
    static_assert(std::is_trivially_copyable_v<Result>);
    int ends[2];
    if (pipe(ends) != 0)
        return std::nullopt;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        bool sent = false;
        try {
            const Result result = part();
            sent = write(ends[1], &result, sizeof result) == sizeof result;
        } catch (const std::exception& error) {
            fmt::print(stderr, "bench: {}\n", error.what());
        }
        std::fflush(stdout);
        _exit(sent ? 0 : 1);
    }
    close(ends[1]);
    Result result;
    const bool received = child > 0 && read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return received ? std::optional(result) : std::nullopt;
}

}
