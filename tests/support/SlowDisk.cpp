/*
 * Stands in for fsync when the linker wraps that symbol: each call notes the file's path, sleeps
 * for the set delay and then does the real sync.
 */
#include "support/SlowDisk.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

extern "C" int __real_fsync(int descriptor);

namespace confetti::SlowDisk {
namespace {

std::atomic<std::chrono::milliseconds::rep> delayMs = 0;
std::mutex syncedMutex;
std::vector<std::string> synced;

}

void SetSyncDelay(std::chrono::milliseconds delay)
{
    delayMs = delay.count();
}

std::vector<std::string> TakeSynced()
{
    const std::scoped_lock lock(syncedMutex);
    return std::exchange(synced, {});
}

}

extern "C" int __wrap_fsync(int descriptor)
{
    using namespace confetti::SlowDisk;
    std::error_code error;
    // The descriptor's link names its file; if it cannot be read, the path noted is empty.
    std::string path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).string();
    {
        const std::scoped_lock lock(syncedMutex);
        synced.push_back(std::move(path));
    }
    // The lock is free again by now, so a slow sync holds up neither TakeSynced nor another
    // thread's sync.
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
    return __real_fsync(descriptor);
}
