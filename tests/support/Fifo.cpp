#include "support/Fifo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace confetti {
namespace {

/// Far longer than anything that does not wait on the pipe takes, even on a busy machine under the sanitizers.
constexpr auto LongWhile = std::chrono::seconds(30);
constexpr auto Between = std::chrono::milliseconds(50);

}

Fifo::Fifo(std::string path) : path(std::move(path))
{
    EXPECT_EQ(mkfifo(this->path.c_str(), 0600), 0) << this->path;
    watch = std::jthread([this](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any stopped;
        std::unique_lock lock(mutex);
        stopped.wait_for(lock, stop, LongWhile, [] { return false; });
        if (stop.stop_requested())
            return;
        for (letGo = true; !stop.stop_requested(); std::this_thread::sleep_for(Between)) {
            // Both ends at once, without waiting: a reader blocked in opening it then reads to its end, and a writer
            // blocked in opening it writes into what is drained here.
            const int end = open(this->path.c_str(), O_RDWR | O_NONBLOCK);
            if (end < 0)
                continue;
            char drained[1 << 16];
            while (read(end, drained, sizeof drained) > 0) {
            }
            std::this_thread::sleep_for(Between);
            close(end);
        }
    });
}

}
