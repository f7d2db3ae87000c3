/*
 * Eases a value toward a target by the exact solution of a spring, so for a fixed target two half
 * steps land where one whole step does.
 */
#include "engine/core/Math.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace confetti {

float SmoothDamp(float current, float target, float& velocity, float smoothTime)
{
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float offset = current - target;
    const float push = (velocity + stiffness * offset) * Time::Delta;
    const float decay = std::exp(-stiffness * Time::Delta);
    const float next = (offset + push) * decay;
    // A zero or a change of sign, such as an offset going from 2 to -0.1, means the target was
    // reached or passed.
    if (next * offset <= 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * push) * decay;
    return target + next;
}

}
