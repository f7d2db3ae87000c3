#include "FaultyDisk.h"

#include "support/Patience.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace confetti::FaultyDisk {
namespace {

struct Faults {
    std::mutex mutex;
    std::condition_variable letGo;
    /// By name: the error, and how many reads are left to fail.
    std::map<std::string, std::pair<int, int>> reads;
    std::map<std::string, int> writes;
    bool holding = false;
    int waiting = 0;
    bool ranOut = false;
    std::chrono::milliseconds syncDelay{0};
    std::vector<std::string> synced;
};

Faults& State()
{
    static Faults faults;
    return faults;
}

std::string NameOf(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

/// A stream that is open but fails every read and write with its error.
std::FILE* Failing(int error)
{
    const cookie_io_functions_t failing{
        .read = [](void* cookie, char*, std::size_t) -> ssize_t {
            errno = static_cast<int>(reinterpret_cast<std::intptr_t>(cookie));
            return -1;
        },
        .write = [](void* cookie, const char*, std::size_t) -> ssize_t {
            errno = static_cast<int>(reinterpret_cast<std::intptr_t>(cookie));
            return -1;
        },
        .seek = nullptr,
        .close = [](void*) { return 0; },
    };
    return fopencookie(reinterpret_cast<void*>(static_cast<std::intptr_t>(error)), "r+", failing);
}

}

void FailReads(const std::string& name, int error, int times)
{
    const std::scoped_lock lock(State().mutex);
    State().reads[name] = {error, times};
}

void FailWrites(const std::string& name, int error)
{
    const std::scoped_lock lock(State().mutex);
    State().writes[name] = error;
}

void Mend()
{
    const std::scoped_lock lock(State().mutex);
    State().reads.clear();
    State().writes.clear();
}

void SetSyncDelay(std::chrono::milliseconds delay)
{
    const std::scoped_lock lock(State().mutex);
    State().syncDelay = delay;
}

std::vector<std::string> TakeSynced()
{
    const std::scoped_lock lock(State().mutex);
    return std::exchange(State().synced, {});
}

Hold::Hold()
{
    const std::scoped_lock lock(State().mutex);
    State().holding = true;
    State().ranOut = false;
}

Hold::~Hold()
{
    const std::scoped_lock lock(State().mutex);
    State().holding = false;
    State().letGo.notify_all();
}

int Hold::Waiting()
{
    const std::scoped_lock lock(State().mutex);
    return State().waiting;
}

bool Hold::RanOut()
{
    const std::scoped_lock lock(State().mutex);
    return State().ranOut;
}

}

extern "C" std::FILE* __real_fopen(const char* path, const char* mode);
extern "C" std::FILE* __wrap_fopen(const char* path, const char* mode)
{
    using namespace confetti::FaultyDisk;
    std::unique_lock lock(State().mutex);
    std::string name = NameOf(path);
    if (mode[0] == 'r') {
        if (const auto fault = State().reads.find(name); fault != State().reads.end() && fault->second.second > 0) {
            const int error = fault->second.first;
            --fault->second.second;
            if (error == EACCES) {
                errno = error;
                return nullptr;
            }
            return Failing(error);
        }
    } else {
        // A file is replaced through a temporary one beside it.
        if (name.ends_with(".tmp"))
            name.resize(name.size() - 4);
        if (const auto fault = State().writes.find(name); fault != State().writes.end())
            return Failing(fault->second);
    }
    lock.unlock();
    return __real_fopen(path, mode);
}

extern "C" int __real_fsync(int file);
extern "C" int __wrap_fsync(int file)
{
    using namespace confetti::FaultyDisk;
    std::error_code unnamed;
    std::string path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), unnamed).string();
    std::unique_lock lock(State().mutex);
    State().synced.push_back(std::move(path));
    if (const std::chrono::milliseconds delay = State().syncDelay; delay.count() > 0) {
        lock.unlock();
        std::this_thread::sleep_for(delay);
        lock.lock();
    }
    if (State().holding) {
        ++State().waiting;
        if (!State().letGo.wait_for(lock, confetti::Patience, [] { return !State().holding; }))
            State().ranOut = true;
        --State().waiting;
    }
    lock.unlock();
    return __real_fsync(file);
}
