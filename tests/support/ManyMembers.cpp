/*
 * Builds JSON text of a wanted size, as members with distinct names or as empty objects, and times
 * the work done on it.
 */
#include "support/ManyMembers.h"

#include <fmt/format.h>

#include <chrono>

namespace confetti::ManyMembers {

std::string Members(std::size_t bytes)
{
    std::string members;
    // Only whole members are added, so the text may pass the size: for 10 bytes it is one member
    // of 13.
    for (int i = 0; members.size() < bytes; ++i)
        members += fmt::format(R"({}"m{:07}": 0)", i ? ", " : "", i);
    return members;
}

std::string EmptyObjects(std::size_t bytes)
{
    std::string objects;
    while (objects.size() < bytes)
        objects += objects.empty() ? "{}" : ", {}";
    return objects;
}

double SecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}
