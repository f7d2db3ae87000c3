/*
 * Prints a line through one shared stderr logger, then hands it to the current listener; quiet
 * holds back only the printing of debug lines.
 */
#include "engine/core/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace confetti::Log {
namespace {

bool quiet = false;
std::function<void(Level, const std::string&)> listening;

/// Debug lines show when SPDLOG_LEVEL=debug is set.
spdlog::logger& Printer()
{
    // Built at the first printed line, so SPDLOG_LEVEL is read once, then.
    static const std::shared_ptr<spdlog::logger> logger = [] {
        spdlog::cfg::load_env_levels();
        auto made = spdlog::stderr_color_mt("confetti");
        made->set_pattern("%n: %^%l%$: %v");
        return made;
    }();
    return *logger;
}

}

void Write(Level level, const std::string& line)
{
    // Indexed by Level's number, so the order must match the enum's: Warning is 1, giving warn.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
    if (!quiet || level != Level::Debug)
        Printer().log(levels[static_cast<int>(level)], line);
    if (listening)
        listening(level, line);
}

void SetQuiet(bool quieter)
{
    quiet = quieter;
}

void SetListener(std::function<void(Level, const std::string&)> listener)
{
    // Replaces the earlier listener; an empty function ends listening.
    listening = std::move(listener);
}

}
