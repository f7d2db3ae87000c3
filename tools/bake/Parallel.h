#pragma once

#include <cstddef>
#include <functional>

namespace confetti::bake {

/// Calls `work` with 0 to count - 1 on all cores and waits. The first exception is thrown again here.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}
