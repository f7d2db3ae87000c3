#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace confetti {

/// Something without which the game cannot start. Its message is one line for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An error is a fault of the code or the content, and fails a test. A warning is trouble from outside that the
/// game lives with: a damaged save, a server that is down.
namespace Log {

enum class Level { Debug, Warning, Error };

void Write(Level level, const std::string& line);

/// Once quiet, only warnings and errors are printed, since they are trouble that whoever runs the game should hear of.
/// The listener hears every line regardless.
void SetQuiet(bool quiet);
void SetListener(std::function<void(Level, const std::string&)> listener);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}
}
