#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace confetti {

/// A named pipe where the game expects a file, as a strange folder may hold. Whatever still waits on it after a long
/// while is let go, by opening and closing its other end again and again, so that code that waits on it fails its test
/// rather than hanging it. The pipe itself stays.
class Fifo {
public:
    explicit Fifo(std::string path);
    Fifo(const Fifo&) = delete;

    /// The while ran out as it lived: something may have waited on it.
    bool LetGo() const { return letGo; }

private:
    std::string path;
    std::atomic<bool> letGo = false;
    /// Last, so that it has ended before what it uses goes.
    std::jthread watch;
};

}
