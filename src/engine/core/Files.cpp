#include "engine/core/Files.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include <unistd.h>

namespace confetti::Files {
namespace {

/// A read that fails for another reason than a missing file, as a disk's passing fault may, is tried this often.
constexpr int ReadAttempts = 3;
constexpr std::chrono::milliseconds BetweenReads(20);

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

Contents ReadOnce(const std::string& path, std::size_t most)
{
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return {.error = errno};
    std::string bytes;
    char chunk[1 << 16];
    while (const std::size_t count = std::fread(chunk, 1, std::min(sizeof chunk, most - bytes.size()), file.get()))
        bytes.append(chunk, count);
    if (std::ferror(file.get()))
        return {.error = errno ? errno : EIO};
    return {.bytes = std::move(bytes)};
}

bool WriteWhole(const std::string& path, std::string_view bytes, Durability durability)
{
    const File file(std::fopen(path.c_str(), "wb"));
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && (durability == Durability::Renamed || fsync(fileno(file.get())) == 0);
}

/// One thing asked of the writer: a file's new bytes or, with no path, only another try of what failed.
struct Job {
    std::string path;
    /// Shared with the writer's note of what waits for the file.
    std::shared_ptr<const std::string> bytes;
    /// In the order asked.
    std::uint64_t number = 0;

    /// What went wrong, if anything.
    std::optional<std::string> Do() const
    {
        return path.empty() ? std::nullopt : Replace(path, *bytes, Durability::Synced);
    }
};

/// The one thread that does what is asked of WriteLater, in turn. It remembers, for each file, the newest write or
/// removal that is not yet done: a load reads that rather than wait, and one that failed is done again before the
/// next job, when the game's steps ask for it every few seconds, and as the writer ends.
class Writer final : public Object {
public:
    Writer()
    {
        Engine::Get().On(Phase::Answers).Add(this, [this] { Tick(); });
        thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
    }

    ~Writer() override
    {
        Ask({});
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
        if (!job.path.empty())
            newest[job.path] = {job, false};
        queue.push_back(std::move(job));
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
        const Job& job = found->second.job;
        return Contents{.bytes = *job.bytes};
    }

    /// A write made in another way takes the place of what is waiting for this file.
    void Forget(const std::string& path)
    {
        const std::scoped_lock lock(mutex);
        newest.erase(path);
    }

private:
    struct Pending {
        Job job;
        bool failed = false;
    };

    void Serve(std::stop_token stop)
    {
        std::unique_lock lock(mutex);
        while (wake.wait(lock, stop, [this] { return !queue.empty(); })) {
            const Job job = std::move(queue.front());
            queue.pop_front();
            busy = true;
            lock.unlock();

            // What failed before goes first, so that the files keep the order in which they were asked for.
            for (const Job& again : Failed())
                Record(again, again.Do());
            Record(job, job.Do());

            lock.lock();
            busy = false;
            if (queue.empty())
                settled.notify_all();
        }
    }

    std::vector<Job> Failed()
    {
        const std::scoped_lock lock(mutex);
        std::vector<Job> failed;
        for (const auto& [path, pending] : newest)
            if (pending.failed)
                failed.push_back(pending.job);
        std::ranges::sort(failed, {}, &Job::number);
        return failed;
    }

    /// Keeps a failed job for another try unless something newer for its file has been asked since, and says when a
    /// file starts and stops failing.
    void Record(const Job& job, const std::optional<std::string>& failure)
    {
        if (job.path.empty())
            return;
        const std::scoped_lock lock(mutex);
        const auto found = newest.find(job.path);
        const bool latest = found != newest.end() && found->second.job.number == job.number;
        if (failure) {
            if (latest)
                found->second.failed = true;
            if (failing.insert(job.path).second)
                said.push_back(*failure + "; it is kept, and tried again");
        } else {
            if (latest)
                newest.erase(found);
            if (failing.erase(job.path))
                said.push_back(fmt::format("{} is written after all", job.path));
        }
    }

    /// On the game's thread, in every step.
    void Tick()
    {
        bool anyFailed = false;
        {
            const std::scoped_lock lock(mutex);
            anyFailed = std::ranges::any_of(newest, [](const auto& entry) { return entry.second.failed; });
        }
        SayWhatHappened();
        stepsSinceRetry = anyFailed ? stepsSinceRetry + 1 : 0;
        if (stepsSinceRetry >= Time::StepsIn(RetrySeconds)) {
            stepsSinceRetry = 0;
            Ask({});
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

    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable settled;
    std::deque<Job> queue;
    std::uint64_t asked = 0;
    bool busy = false;
    std::map<std::string, Pending> newest;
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
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    const std::string temporary = path + ".tmp";
    if (!WriteWhole(temporary, bytes, durability) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string failure = fmt::format("cannot write {}: {}", path, std::strerror(errno));
        unlink(temporary.c_str());
        return failure;
    }
    // The new name is safe from a power cut only once its folder is on the disk too.
    if (durability == Durability::Synced)
        if (const File listing{std::fopen(folder.c_str(), "r")})
            fsync(fileno(listing.get()));
    return std::nullopt;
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
    return ReadOnce(path, most).bytes;
}

Contents ReadNewest(const std::string& path)
{
    if (Writer* writer = Engine::Find<Writer>())
        if (std::optional<Contents> waiting = writer->Newest(path))
            return *waiting;
    Contents read = ReadOnce(path, std::string::npos);
    for (int attempt = 1; attempt < ReadAttempts && read.Unreadable(); ++attempt) {
        std::this_thread::sleep_for(BetweenReads);
        read = ReadOnce(path, std::string::npos);
    }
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

}
