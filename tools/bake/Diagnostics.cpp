/*
 * Gathers errors under a mutex in a set ordered by file, line and message, so that the report does
 * not depend on which thread came first and a repeated error appears once.
 */
#include "bake/Diagnostics.h"

namespace confetti::bake {

std::string Place::Text() const
{
    return line > 0 ? fmt::format("{}:{}", file, line) : file;
}

bool Diagnostics::Failed() const
{
    std::lock_guard lock(mutex);
    return !errors.empty();
}

std::vector<std::string> Diagnostics::Lines() const
{
    std::lock_guard lock(mutex);
    std::vector<std::string> lines;
    for (const auto& [place, message] : errors)
        lines.push_back(fmt::format("{}: error: {}", place.Text(), message));
    return lines;
}

void Diagnostics::Add(const Place& place, std::string message)
{
    std::lock_guard lock(mutex);
    errors.emplace(place, std::move(message));
}

}
