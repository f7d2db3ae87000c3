/*
 * Turns an easing and a fraction of time into progress, and a name into an easing. Both go through
 * one table in which an easing's number is its index.
 */
#include "engine/animation/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include <iterator>

namespace confetti {
namespace {

struct Curve {
    std::string_view name;
    float (*at)(const float&);
};

/// In the order of Ease.
constexpr Curve curves[] = {
    {"linear", glm::linearInterpolation<float>},
    {"step", [](const float&) { return 0.0f; }},
    {"in-sine", glm::sineEaseIn<float>},
    {"out-sine", glm::sineEaseOut<float>},
    {"in-out-sine", glm::sineEaseInOut<float>},
    {"in-quad", glm::quadraticEaseIn<float>},
    {"out-quad", glm::quadraticEaseOut<float>},
    {"in-out-quad", glm::quadraticEaseInOut<float>},
    {"in-cubic", glm::cubicEaseIn<float>},
    {"out-cubic", glm::cubicEaseOut<float>},
    {"in-out-cubic", glm::cubicEaseInOut<float>},
    {"in-back", glm::backEaseIn<float>},
    {"out-back", glm::backEaseOut<float>},
    {"in-out-back", glm::backEaseInOut<float>},
    {"in-elastic", glm::elasticEaseIn<float>},
    {"out-elastic", glm::elasticEaseOut<float>},
    {"in-out-elastic", glm::elasticEaseInOut<float>},
    {"in-bounce", glm::bounceEaseIn<float>},
    {"out-bounce", glm::bounceEaseOut<float>},
    {"in-out-bounce", glm::bounceEaseInOut<float>},
};
// Catches an easing added to only one of the two lists, but not two entries in the wrong order.
static_assert(std::size(curves) == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}

float Eased(Ease ease, float fraction)
{
    // The ends are settled here, so the table's functions see only fractions between 0 and 1. That
    // lets "step" return 0 throughout and still arrive at 1.
    if (fraction <= 0)
        return 0;
    return fraction >= 1 ? 1 : curves[static_cast<int>(ease)].at(fraction);
}

std::optional<Ease> EaseNamed(std::string_view name)
{
    // Must be a reference, as the index comes from the entry's address within the table.
    for (const Curve& curve : curves)
        if (curve.name == name)
            return static_cast<Ease>(&curve - curves);
    return std::nullopt;
}

}
