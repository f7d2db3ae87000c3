/*
 * Lets tests break or delay the disk by standing in for fdopen and fsync. The linker's wrap option
 * sends calls of these to the __wrap_ functions, and __real_ leads to the C library. Tests
 * register faults by file name; the wrapped calls find the name through the descriptor and look it
 * up. Everything is kept in one state behind one mutex, since syncs may run on other threads than
 * the test.
 */
#include "FaultyDisk.h"

#include "support/Patience.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <unistd.h>

namespace confetti::FaultyDisk {
namespace {

struct Faults {
    std::mutex mutex;
    std::condition_variable letGo;
    /// By name: the error, and how many reads are left to fail.
    std::map<std::string, std::pair<int, int>> reads;
    // Unlike reads, these have no count: a write fault lasts until Mend.
    std::map<std::string, int> writes;
    std::map<std::string, std::pair<int, std::chrono::milliseconds>> syncs;
    bool holding = false;
    int waiting = 0;
    bool ranOut = false;
    std::chrono::milliseconds syncDelay{0};
    std::vector<std::string> synced;
};

Faults& State()
{
    // Made at first use, so that a wrapped call finds it however early it comes.
    static Faults faults;
    return faults;
}

/// What the descriptor was opened as.
std::string PathOf(int file)
{
    // With an error code the call does not throw; an unreadable link gives an empty name.
    std::error_code unnamed;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), unnamed).string();
}

/// The file's name without its folder. A file is replaced through a temporary one beside it, "<name>.<process>.<random
/// part>.tmp", which counts as the file.
std::string NameOf(const std::string& path)
{
    std::string name = path.substr(path.rfind('/') + 1);
    // Cuts up to three parts from the end: "a.json.12.x7.tmp" becomes "a.json". A name that runs
    // out of dots sooner is left with what remains.
    if (name.ends_with(".tmp"))
        for (int part = 0; part < 3 && name.find('.') != std::string::npos; ++part)
            name.resize(name.rfind('.'));
    return name;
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
    // The error number itself travels as the cookie, so there is no memory to free on closing.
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

void FailSyncs(const std::string& name, int error, std::chrono::milliseconds delay)
{
    const std::scoped_lock lock(State().mutex);
    State().syncs[name] = {error, delay};
}

// Clears the faults only. The general sync delay, the list of synced paths and a Hold stay as they
// are.
void Mend()
{
    const std::scoped_lock lock(State().mutex);
    State().reads.clear();
    State().writes.clear();
    State().syncs.clear();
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
    // A flag and not a count: use one Hold at a time, because the first to end lets every sync go.
    State().holding = true;
    State().ranOut = false;
}

Hold::~Hold()
{
    const std::scoped_lock lock(State().mutex);
    // Changed under the lock before the waiting syncs are woken, so that none of them can miss it.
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

extern "C" std::FILE* __real_fdopen(int file, const char* mode);
extern "C" std::FILE* __wrap_fdopen(int file, const char* mode)
{
    using namespace confetti::FaultyDisk;
    const std::string name = NameOf(PathOf(file));
    std::unique_lock lock(State().mutex);
    const auto fail = [file](int error) {
        // The failing stream knows nothing of the descriptor, so closing that stream would leave
        // it open.
        close(file);
        // A file that this user may not read cannot be opened at all; any other fault comes once it is open.
        if (error == EACCES) {
            errno = error;
            return static_cast<std::FILE*>(nullptr);
        }
        return Failing(error);
    };
    if (mode[0] == 'r') {
        if (const auto fault = State().reads.find(name); fault != State().reads.end() && fault->second.second > 0) {
            // Counts down to zero, after which reads of this file go through again.
            --fault->second.second;
            return fail(fault->second.first);
        }
    } else if (const auto fault = State().writes.find(name); fault != State().writes.end()) {
        return fail(fault->second);
    }
    lock.unlock();
    return __real_fdopen(file, mode);
}

extern "C" int __real_fsync(int file);
extern "C" int __wrap_fsync(int file)
{
    using namespace confetti::FaultyDisk;
    std::string path = PathOf(file);
    const std::string name = NameOf(path);
    std::unique_lock lock(State().mutex);
    // Noted before any fault is looked up, so failed syncs are listed too, and with the full path
    // as opened, temporary ending included.
    State().synced.push_back(std::move(path));
    if (const auto fault = State().syncs.find(name); fault != State().syncs.end()) {
        // Copied before unlocking, since Mend may remove the entry during the sleep. Sleeping
        // without the lock lets other files go on meanwhile.
        const auto [error, delay] = fault->second;
        lock.unlock();
        std::this_thread::sleep_for(delay);
        // Set after the sleep, which could change errno itself.
        errno = error;
        return -1;
    }
    if (const std::chrono::milliseconds delay = State().syncDelay; delay.count() > 0) {
        lock.unlock();
        std::this_thread::sleep_for(delay);
        // The check of the flag and the wait below both need the lock again.
        lock.lock();
    }
    if (State().holding) {
        ++State().waiting;
        // Waiting gives up the lock, so Hold can count the waiting syncs and release them. If
        // nobody does so in time, the sync notes it for RanOut and goes on instead of hanging the
        // test.
        if (!State().letGo.wait_for(lock, confetti::Patience, [] { return !State().holding; }))
            State().ranOut = true;
        --State().waiting;
    }
    lock.unlock();
    return __real_fsync(file);
}
