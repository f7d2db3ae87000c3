#pragma once

// What the tests allow for a slow machine, for every one that waits for another thread or bounds a time.

#include <chrono>

// GCC names its address and thread sanitizers, Clang every one; the build names any that the compiler does not.
#ifdef __has_feature
#define CONFETTI_HAS_FEATURE(feature) __has_feature(feature)
#else
#define CONFETTI_HAS_FEATURE(feature) 0
#endif

namespace confetti {

/// How long a test waits, in real time, for what another thread or process does before it gives up: ample for a
/// machine busy with several builds and tests at once, under any sanitizer. A wait that runs out shows a fault, not a
/// slow machine.
inline constexpr std::chrono::seconds Patience{120};

/// Whether a sanitizer watches this build: that of addresses, of undefined behaviour, of threads or of memory. Each
/// makes all the work take several times as long, and those of addresses and memory hold freed memory back for a
/// while, so what a step or a quit takes and what is resident say little there. A test bounds them only without one.
inline constexpr bool Sanitized =
#if defined(SANITIZED_BUILD) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) ||                       \
    CONFETTI_HAS_FEATURE(address_sanitizer) || CONFETTI_HAS_FEATURE(undefined_behavior_sanitizer) ||                   \
    CONFETTI_HAS_FEATURE(thread_sanitizer) || CONFETTI_HAS_FEATURE(memory_sanitizer)
    true;
#else
    false;
#endif

}
