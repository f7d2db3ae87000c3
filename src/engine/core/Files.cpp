#include "engine/core/Files.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace confetti::Files {
namespace {

/// A read that meets a fault that may pass is tried this often in all.
constexpr int ReadAttempts = 3;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

/// The descriptor of a file, closed as it goes.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor()
    {
        if (number >= 0)
            close(number);
    }

    explicit operator bool() const { return number >= 0; }
    int Get() const { return number; }
    /// For a stream that now owns it.
    int Release() { return std::exchange(number, -1); }

private:
    int number;
};

/// Up to `most` bytes of the file's start; with `whole`, the file only if it is no longer than that. It is opened
/// without waiting, so that a pipe or a device at its name holds up nothing, and judged before a byte is read.
Contents ReadOnce(const std::string& path, std::size_t most, bool whole)
{
    Descriptor descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!descriptor)
        return {.error = errno};
    struct stat status {};
    if (fstat(descriptor.Get(), &status) != 0)
        return {.error = errno};
    if (!S_ISREG(status.st_mode))
        return {.error = S_ISDIR(status.st_mode) ? EISDIR : ENXIO, .notAFile = true};
    if (whole && static_cast<std::uintmax_t>(status.st_size) > most)
        return {.tooLarge = true};

    const File file(fdopen(descriptor.Get(), "rb"));
    if (!file)
        return {.error = errno};
    descriptor.Release();
    // One byte past the most shows a file that grew since it was judged.
    const std::size_t wanted = whole && most < std::string::npos ? most + 1 : most;
    std::string bytes;
    char chunk[1 << 16];
    while (const std::size_t count = std::fread(chunk, 1, std::min(sizeof chunk, wanted - bytes.size()), file.get()))
        bytes.append(chunk, count);
    if (std::ferror(file.get()))
        return {.error = errno ? errno : EIO};
    if (whole && bytes.size() > most)
        return {.tooLarge = true};
    return {.bytes = std::move(bytes)};
}

/// Faults of a disk that a second try may not meet.
bool MayPass(int error)
{
    return error == EIO || error == EINTR || error == EAGAIN || error == ETIMEDOUT;
}

/// How a temporary's name ends. Before it stand the name of the file that it becomes, the number of the process that
/// makes it and a random part, so that no two writes, in this game or another writing the same folder, share one.
constexpr std::string_view TemporaryEnd = ".tmp";
/// A write that meets a name taken, as by a leftover of a process of the same number, takes another this often.
constexpr int TemporaryNames = 8;
/// A temporary this much older than its last change is a leftover, whichever process made it.
constexpr auto LeftoverAge = std::chrono::hours(1);

std::string TemporaryFor(const std::string& path)
{
    static std::mutex mutex;
    static std::mt19937_64 random(std::random_device{}());
    const std::scoped_lock lock(mutex);
    return fmt::format("{}.{}.{:08x}{}", path, getpid(), static_cast<std::uint32_t>(random()), TemporaryEnd);
}

/// Makes a temporary beside the file, at a name that was free, names it in `temporary` and writes the bytes to it.
/// Nothing is opened through a link or a pipe, and nothing that stood at any name is touched. What went wrong, if
/// anything; the temporary is then gone again.
std::optional<std::string> WriteWhole(const std::string& path, std::string_view bytes, Durability durability,
                                      std::string& temporary)
{
    Descriptor descriptor(-1);
    for (int attempt = 0; attempt < TemporaryNames && !descriptor; ++attempt) {
        temporary = TemporaryFor(path);
        descriptor = Descriptor(
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
        if (!descriptor && errno != EEXIST)
            break;
    }
    if (!descriptor)
        return fmt::format("cannot make a temporary file beside it: {}", std::strerror(errno));
    const auto failed = [&temporary](int error) {
        unlink(temporary.c_str());
        return std::optional<std::string>(std::strerror(error));
    };
    File file(fdopen(descriptor.Get(), "wb"));
    if (!file)
        return failed(errno);
    descriptor.Release();
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1)
        return failed(errno);
    if (std::fflush(file.get()) != 0)
        return failed(errno);
    if (durability == Durability::Synced && fsync(fileno(file.get())) != 0)
        return failed(errno);
    if (std::fclose(file.release()) != 0)
        return failed(errno);
    return std::nullopt;
}

/// Whether the name is that of a temporary that no write under way still needs: one of the old fixed name of a save
/// or preferences, `Player.dat.tmp`, or one of this game's own pattern whose process is gone, is this one where it has
/// written nothing yet, or has not touched it for long.
bool IsLeftover(const std::string& name, const struct stat& status, bool ownIsLeftover)
{
    if (!name.ends_with(TemporaryEnd) || S_ISDIR(status.st_mode))
        return false;
    const std::string_view made = std::string_view(name).substr(0, name.size() - TemporaryEnd.size());
    if (made.ends_with(".dat") || made.ends_with(".json"))
        return true;
    // Of the pattern "<file>.<process>.<8 hex digits>".
    const std::size_t randomAt = made.rfind('.');
    if (randomAt == std::string_view::npos || randomAt == 0 || made.size() - randomAt - 1 != 8 ||
        !std::ranges::all_of(made.substr(randomAt + 1),
                             [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return false;
    const std::size_t processAt = made.rfind('.', randomAt - 1);
    if (processAt == std::string_view::npos)
        return false;
    const std::string_view digits = made.substr(processAt + 1, randomAt - processAt - 1);
    pid_t process = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), process).ptr != digits.data() + digits.size() ||
        process <= 0)
        return false;
    const auto changed = std::chrono::system_clock::from_time_t(status.st_mtime);
    return (ownIsLeftover && process == getpid()) || (kill(process, 0) != 0 && errno == ESRCH) ||
           std::chrono::system_clock::now() - changed > LeftoverAge;
}

/// Removes the temporaries that writes left in the folder when their game died, as it starts and before it writes
/// there, and those in the folders of its caches below it, which this game's other writers may be writing already.
void SweepLeftovers(const std::string& folder, int depth = 1, bool ownIsLeftover = true)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string path = entry->path().string();
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0)
            continue;
        if (S_ISDIR(status.st_mode) && depth > 0)
            SweepLeftovers(path, depth - 1, false);
        else if (IsLeftover(entry->path().filename().string(), status, ownIsLeftover))
            unlink(path.c_str());
    }
}

/// One thing asked of the writer: a file's new bytes or, with no path, only the tries that are owed.
struct Job {
    std::string path;
    /// Shared with the writer's note of what waits for the file.
    std::shared_ptr<const std::string> bytes;
    /// In the order asked.
    std::uint64_t number = 0;
};

/// The one thread that does what is asked of WriteLater, in turn. It remembers, for each file, the newest bytes that
/// are not yet on the disk: a load reads them rather than wait. A file whose try failed is failing until a try
/// succeeds, and each failing file has at most one try owed or under way, always of its newest bytes: its newer writes
/// get no tries of their own. A try is owed to each failing file before the next job that was asked once its failure
/// was known, so that the files keep the order in which they were asked for whenever the disk takes them at the second
/// try, and every few seconds of the game's steps and once more as the writer ends, whether or not anything else is
/// asked. A job that waited through a failing try does not wait for another, so that a file that keeps failing on a
/// slow disk holds up each other write by no more than one try.
class Writer final : public Object {
public:
    Writer() : folder(DataFolder())
    {
        Engine::Get().On(Phase::Answers).Add(this, [this] { Tick(); });
        thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
    }

    ~Writer() override
    {
        {
            const std::scoped_lock lock(mutex);
            ending = true;
        }
        OweTries();
        Settle();
        thread.request_stop();
        thread.join();
        SayWhatHappened();
        for (const auto& [path, pending] : newest)
            Log::Warning("{} is not written, since the game ended before the disk would take it", path);
    }

    void Ask(Job job)
    {
        const std::scoped_lock lock(mutex);
        job.number = ++asked;
        // What is known of the file's tries stays with its newest bytes.
        newest[job.path].job = job;
        queue.push_back(std::move(job));
        Owe();
        wake.notify_one();
    }

    void Settle()
    {
        std::unique_lock lock(mutex);
        settled.wait(lock, [this] { return queue.empty() && !busy; });
    }

    std::optional<Contents> Newest(const std::string& path)
    {
        const std::scoped_lock lock(mutex);
        const auto found = newest.find(path);
        if (found == newest.end())
            return std::nullopt;
        return Contents{.bytes = *found->second.job.bytes};
    }

    /// A write made in another way takes the place of what is waiting for this file.
    void Forget(const std::string& path)
    {
        const std::scoped_lock lock(mutex);
        newest.erase(path);
    }

private:
    struct Pending {
        /// The newest bytes asked for.
        Job job;
        /// The last try failed, so that its newest bytes wait for a try of the file rather than one of their own.
        bool failing = false;
        /// Another try is owed to it, or under way.
        bool owed = false, trying = false;
        /// How many jobs had been asked when its last try failed: those have waited for a try of it already.
        std::uint64_t failedAfter = 0;
    };

    /// Stands for a job that waited for no try, as the wait for the owed tries alone does.
    static constexpr std::uint64_t WaitedForNone = std::numeric_limits<std::uint64_t>::max();

    void Serve(std::stop_token stop)
    {
        // Before this game writes, so that nothing of its own is taken for a leftover.
        SweepLeftovers(folder);
        std::unique_lock lock(mutex);
        busy = false;
        settled.notify_all();
        while (wake.wait(lock, stop, [this] { return !queue.empty(); })) {
            const Job job = std::move(queue.front());
            queue.pop_front();
            busy = true;
            TryOwed(lock, job.path.empty() ? WaitedForNone : job.number);
            if (Due(job))
                Try(lock, job, true);
            // As the game ends there is no next job, so a first try that failed has its owed try once the jobs that
            // waited for it are done.
            if (ending && queue.empty())
                TryOwed(lock, WaitedForNone);
            busy = false;
            if (queue.empty())
                settled.notify_all();
        }
    }

    /// Gives each file that is owed a try its try, in order, before the job of that number; a file whose last try
    /// failed after the job was asked keeps its try owed for later.
    void TryOwed(std::unique_lock<std::mutex>& lock, std::uint64_t before)
    {
        for (Pending* again = Owed(before); again; again = Owed(before)) {
            again->owed = false;
            Try(lock, Job(again->job), false);
        }
    }

    /// The first in order of the files that are owed a try before the job of that number. Under the lock.
    Pending* Owed(std::uint64_t before)
    {
        Pending* first = nullptr;
        for (auto& [path, pending] : newest)
            if (pending.owed && pending.failedAfter < before && (!first || pending.job.number < first->job.number))
                first = &pending;
        return first;
    }

    /// Whether the job's bytes get a try of their own: not when they are only the wait for the owed tries, when the
    /// file is failing, whose one try takes its newest bytes, when newer bytes are on the disk already, nor when a
    /// write made in another way took their place. Under the lock.
    bool Due(const Job& job)
    {
        if (job.path.empty())
            return false;
        const auto found = newest.find(job.path);
        const auto written = landed.find(job.path);
        return found != newest.end() && !found->second.failing &&
               (written == landed.end() || written->second < job.number);
    }

    /// Writes the file without the lock. A failure keeps the file's newest bytes for another try; a first try of new
    /// bytes that fails is owed another before the next job asked since. Says when a file starts and stops failing.
    void Try(std::unique_lock<std::mutex>& lock, const Job& job, bool firstTry)
    {
        if (const auto found = newest.find(job.path); found != newest.end())
            found->second.trying = true;
        lock.unlock();
        const std::optional<std::string> failure = Replace(job.path, *job.bytes, Durability::Synced);
        lock.lock();
        const auto found = newest.find(job.path);
        Pending* pending = found != newest.end() ? &found->second : nullptr;
        if (pending)
            pending->trying = false;
        if (failure) {
            if (pending) {
                pending->failing = true;
                pending->owed = pending->owed || firstTry;
                pending->failedAfter = asked;
            }
            if (failing.insert(job.path).second)
                said.push_back(*failure + "; it is kept, and tried again");
            return;
        }
        std::uint64_t& written = landed[job.path];
        written = std::max(written, job.number);
        if (pending) {
            pending->failing = false;
            if (pending->job.number <= job.number)
                newest.erase(found);
        }
        if (failing.erase(job.path))
            said.push_back(fmt::format("{} is written after all", job.path));
    }

    /// Owes one more try to each failing file that has none owed or under way, and wakes the writer for them unless
    /// a job that it will take first is waiting already.
    void OweTries()
    {
        const std::scoped_lock lock(mutex);
        if (Owe() && queue.empty()) {
            queue.push_back({});
            wake.notify_one();
        }
    }

    /// Whether any file is owed a try now. Under the lock.
    bool Owe()
    {
        bool owed = false;
        for (auto& [path, pending] : newest) {
            if (pending.failing && !pending.trying)
                pending.owed = true;
            owed = owed || pending.owed;
        }
        return owed;
    }

    /// On the game's thread, in every step.
    void Tick()
    {
        bool anyFailing = false;
        {
            const std::scoped_lock lock(mutex);
            anyFailing = std::ranges::any_of(newest, [](const auto& entry) { return entry.second.failing; });
        }
        SayWhatHappened();
        stepsSinceRetry = anyFailing ? stepsSinceRetry + 1 : 0;
        if (stepsSinceRetry >= Time::StepsIn(RetrySeconds)) {
            stepsSinceRetry = 0;
            OweTries();
        }
    }

    void SayWhatHappened()
    {
        std::vector<std::string> lines;
        {
            const std::scoped_lock lock(mutex);
            lines.swap(said);
        }
        for (const std::string& line : lines)
            Log::Warning("{}", line);
    }

    const std::string folder;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable settled;
    std::deque<Job> queue;
    std::uint64_t asked = 0;
    /// Until the leftovers are swept, and while a job is done.
    bool busy = true;
    /// The game is ending, and waits for what is owed.
    bool ending = false;
    std::map<std::string, Pending> newest;
    /// For each file, the newest of its writes that is on the disk.
    std::map<std::string, std::uint64_t> landed;
    /// The files whose last try failed, each said once.
    std::set<std::string> failing;
    std::vector<std::string> said;
    int stepsSinceRetry = 0;
    /// Last, so that it has ended before what it uses goes.
    std::jthread thread;
};

}

std::optional<std::string> Replace(const std::string& path, std::string_view bytes, Durability durability)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (std::error_code error; !folder.empty() && !std::filesystem::create_directories(folder, error) && error)
        return fmt::format("cannot write {}: cannot make the folder {}: {}", path, folder.string(), error.message());

    std::string temporary;
    std::optional<std::string> failure = WriteWhole(path, bytes, durability, temporary);
    if (!failure && std::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = std::strerror(errno);
        unlink(temporary.c_str());
    }
    if (failure)
        return fmt::format("cannot write {}: {}", path, *failure);
    // The new name is safe from a power cut only once its folder is on the disk too.
    if (durability == Durability::Synced)
        if (const Descriptor listing(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); listing)
            fsync(listing.Get());
    return std::nullopt;
}

std::string Contents::Cause() const
{
    return notAFile ? "it is not a regular file" : std::strerror(error);
}

const std::string& DataFolder()
{
    return Engine::Get().Options().dataFolder;
}

bool Exists(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::optional<std::string> Read(const std::string& path, std::size_t most)
{
    return ReadOnce(path, most, false).bytes;
}

Contents ReadWhole(const std::string& path, std::size_t largest)
{
    return ReadOnce(path, largest, true);
}

Contents ReadNewest(const std::string& path, std::size_t largest)
{
    if (Writer* writer = Engine::Find<Writer>())
        if (std::optional<Contents> waiting = writer->Newest(path))
            return *waiting;
    Contents read = ReadWhole(path, largest);
    for (int attempt = 1; attempt < ReadAttempts && read.Unreadable() && MayPass(read.error); ++attempt)
        read = ReadWhole(path, largest);
    return read;
}

bool Write(const std::string& path, std::string_view bytes)
{
    if (Writer* writer = Engine::Find<Writer>()) {
        writer->Settle();
        writer->Forget(path);
    }
    const std::optional<std::string> failure = Replace(path, bytes, Durability::Synced);
    if (failure)
        Log::Warning("{}", *failure);
    return !failure;
}

void WriteLater(const std::string& path, std::string bytes)
{
    Engine::System<Writer>().Ask({.path = path, .bytes = std::make_shared<const std::string>(std::move(bytes))});
}

void Settle()
{
    if (Writer* writer = Engine::Find<Writer>())
        writer->Settle();
}

std::optional<std::string> Append(const std::string& path, std::string_view bytes, std::size_t largest)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (std::error_code error; !folder.empty() && !std::filesystem::create_directories(folder, error) && error)
        return fmt::format("cannot write to {}: cannot make the folder {}: {}", path, folder.string(), error.message());
    const auto open = [&path] {
        return Descriptor(
            ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    };
    Descriptor descriptor = open();
    struct stat status {};
    if (!descriptor || fstat(descriptor.Get(), &status) != 0)
        return fmt::format("cannot write to {}: {}", path, std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return fmt::format("cannot write to {}: it is not a regular file", path);
    std::optional<std::string> olderKept;
    if (static_cast<std::uintmax_t>(status.st_size) + bytes.size() > largest && status.st_size > 0) {
        const std::string older = OlderOf(path);
        if (std::rename(path.c_str(), older.c_str()) == 0) {
            descriptor = open();
            if (!descriptor)
                return fmt::format("cannot write to {}: {}", path, std::strerror(errno));
        } else {
            // The newest lines matter most, and the bound still holds without the older ones.
            olderKept = fmt::format("cannot replace {}, the older file of {}: {}; the older lines are dropped instead",
                                    older, path, std::strerror(errno));
            if (ftruncate(descriptor.Get(), 0) != 0)
                return fmt::format("cannot write to {}: {}", path, std::strerror(errno));
        }
    }
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t count = write(descriptor.Get(), bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno != EINTR)
            return fmt::format("cannot write to {}: {}", path, std::strerror(errno));
        written += std::max<ssize_t>(count, 0);
    }
    return olderKept;
}

std::string OlderOf(const std::string& path)
{
    return path + ".1";
}

}
