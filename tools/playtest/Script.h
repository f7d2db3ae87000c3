#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace confetti::playtest {

/// The game did not do what the script says, or the script makes no sense.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)))
    {
    }
};

/// The words of a line that are still to be read.
class Words {
public:
    explicit Words(const std::string& line);

    bool AtEnd() const { return next == words.size(); }
    std::string Text();
    int Int();
    float Float();
    /// Takes the next word if it is that one.
    bool Take(std::string_view word);
    void ExpectEnd() const;

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

struct Line {
    std::string file;
    int number = 0;
    std::string text;
};

/// The commands of a file, without its comments, and with those of the files that it includes in their place. A comment
/// is a line whose first word begins with '#'.
std::vector<Line> ReadScript(const std::string& file);

/// A path that a line gives, which is relative to that line's file.
std::string PathFrom(const Line& line, const std::string& path);

}
