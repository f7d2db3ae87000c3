#include "services/promotion/IconFiles.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

namespace confetti::IconFiles {
namespace {

/// One thread, so that what is asked is done in turn and the last thing done means that all are. Letting it go
/// finishes the one file under way and drops the rest.
struct Writer {
    std::future<void> last;
    Workers thread{1};
};

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

/// What went wrong, if anything.
std::optional<std::string> Replace(const std::string& path, const std::string& bytes)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const std::string temporary = path + ".tmp";
    bool written = false;
    if (const File file{std::fopen(temporary.c_str(), "wb")})
        written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                  std::fflush(file.get()) == 0;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string failure = fmt::format("cannot write {}: {}", path, std::strerror(errno));
        std::remove(temporary.c_str());
        return failure;
    }
    return std::nullopt;
}

/// Does the work in its turn; what it says went wrong is a warning in a later step.
std::future<void> Later(std::function<std::optional<std::string>()> work)
{
    Writer& writer = Engine::System<Writer>();
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> result = done->get_future();
    writer.last = writer.thread.Run([&engine = Engine::Get(), work = std::move(work), done] {
        if (std::optional<std::string> failure = work())
            engine.Post([failure = std::move(*failure)] { Log::Warning("{}", failure); });
        done->set_value();
    });
    return result;
}

}

std::future<void> Write(const std::string& path, std::string bytes)
{
    return Later([path, bytes = std::move(bytes)] { return Replace(path, bytes); });
}

void Remove(const std::string& path)
{
    Later([path]() -> std::optional<std::string> {
        std::error_code error;
        if (!std::filesystem::remove(path, error) && error)
            return fmt::format("cannot remove {}: {}", path, error.message());
        return std::nullopt;
    });
}

void KeepOnly(const std::string& folder, std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    Later([folder, names = std::move(names)]() -> std::optional<std::string> {
        std::error_code error, ignored;
        for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error))
            if (!std::binary_search(names.begin(), names.end(), entry->path().filename().string()))
                std::filesystem::remove(entry->path(), ignored);
        return std::nullopt;
    });
}

void Settle()
{
    if (Writer* writer = Engine::Find<Writer>(); writer && writer->last.valid())
        writer->last.wait();
}

}
