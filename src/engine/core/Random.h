#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

/// The game's only source of chance. One seed gives the same numbers on every machine.
namespace confetti::Random {

/// From min up to, but not including, max; min when there is nothing between them.
int Range(int min, int max);
float Range(float min, float max);

template <class List>
decltype(auto) Pick(const List& list)
{
    return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
}

template <class List>
void Shuffle(List& list)
{
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
        std::swap(list[last], list[Range(0, last + 1)]);
}

}
