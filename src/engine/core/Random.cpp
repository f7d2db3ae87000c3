#include "engine/core/Random.h"

#include "engine/core/Engine.h"

#include <random>

namespace confetti::Random {
namespace {

/// The standard fixes the generator's output but not its distributions', so ranges are cut from it here.
struct Generator {
    std::mt19937 next{Engine::Get().Options().seed};
};

}

int Range(int min, int max)
{
    const auto count = static_cast<std::uint64_t>(max > min ? std::int64_t{max} - min : 0);
    return static_cast<int>(min + static_cast<std::int64_t>(Engine::System<Generator>().next() * count >> 32));
}

float Range(float min, float max)
{
    constexpr int steps = 1 << 24;
    return min + (max - min) * static_cast<float>(Range(0, steps)) / steps;
}

}
