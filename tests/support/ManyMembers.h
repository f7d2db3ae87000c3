#pragma once

#include "support/Patience.h"

#include <cstddef>
#include <functional>
#include <string>

/// What a damaged or hostile file fills itself with to make its reader walk: an object of very many members. The same
/// bytes as a list of empty objects make the ordinary case that it is measured against, since nothing can make their
/// reading cost more than its size.
namespace confetti::ManyMembers {

/// `"m0000000": 0, "m0000001": 0, ...` of about that many bytes, to stand between an object's braces.
std::string Members(std::size_t bytes);
/// `{}, {}, ...` of about that many bytes, to stand between a list's brackets.
std::string EmptyObjects(std::size_t bytes);

/// How many times as long as the same bytes of empty objects the members may take to read. Their reading takes less,
/// so this is room for a busy machine; one that walked its members takes hundreds of times as long.
inline constexpr double MostSlower = Sanitized ? 5 : 3;

double SecondsOf(const std::function<void()>& work);

}
