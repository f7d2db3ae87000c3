#pragma once

#include <optional>
#include <string_view>

namespace confetti {

/// How a change spreads over its time. After the first two they come in threes: in, out, and both.
// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How far the change has come at a fraction of its time: exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float fraction);

/// From the name that content uses, such as "linear", "out-back" or "in-out-sine".
std::optional<Ease> EaseNamed(std::string_view name);

/// Unclamped, and exact at both ends.
template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return t == 1 ? to : from + (to - from) * t;
}

}
