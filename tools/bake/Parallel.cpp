/*
 * Spreads a counted loop over threads that each draw the next index from one shared atomic
 * counter, so a slow item holds up just the thread that took it.
 */
#include "bake/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace confetti::bake {

void ParallelFor(size_t count, const std::function<void(size_t)>& work)
{
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t i = next++; i < count; i = next++)
                work(i);
        });
    }
    for (auto& worker : workers)
        worker.get();
}

}
