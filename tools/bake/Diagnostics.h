#pragma once

#include <fmt/core.h>

#include <compare>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace confetti::bake {

/// A line of a content file. Line 0 stands for the whole file.
struct Place {
    std::string file;
    int line = 0;

    /// "file:line"
    std::string Text() const;
    auto operator<=>(const Place&) const = default;
};

/// Collects what is wrong with the content, from any thread, so that one run reports all of it.
class Diagnostics {
public:
    template <class... Args>
    void Error(const Place& place, fmt::format_string<Args...> format, Args&&... args)
    {
        Add(place, fmt::format(format, std::forward<Args>(args)...));
    }

    bool Failed() const;
    /// "file:line: error: message" for each, by file and line.
    std::vector<std::string> Lines() const;

private:
    void Add(const Place& place, std::string message);

    mutable std::mutex mutex;
    std::set<std::pair<Place, std::string>> errors;
};

}
