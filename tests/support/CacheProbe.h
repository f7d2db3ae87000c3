#pragma once

#include "engine/core/Workers.h"

#include <cstddef>

namespace confetti {

/// What the tests look at in the icon cache, which the game itself has no need of.
struct CacheProbe {
    /// Waits until the cache's writer has done what was asked, for a test that looks at the disk or starts again.
    static void SettleIconFiles();
    /// Keeps the cache's writer busy until the job is let go or the engine ends, so that what is asked after waits.
    static Job<void> HoldIconFiles();
    /// What the pictures of the icons take up decoded, of those that anything holds.
    static std::size_t HeldBytes();
};

}
