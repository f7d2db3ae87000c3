#include "engine/core/Files.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <unistd.h>

namespace confetti::Files {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

bool WriteSynced(const std::string& path, std::string_view bytes)
{
    const File file(std::fopen(path.c_str(), "wb"));
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

/// What went wrong, if anything.
std::optional<std::string> Replace(const std::string& path, std::string_view bytes)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    const std::string temporary = path + ".tmp";
    if (!WriteSynced(temporary, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string failure = fmt::format("cannot write {}: {}", path, std::strerror(errno));
        unlink(temporary.c_str());
        return failure;
    }
    // The new name is safe from a power cut only once its folder is on the disk too.
    if (const File listing{std::fopen(folder.c_str(), "r")})
        fsync(fileno(listing.get()));
    return std::nullopt;
}

/// The one thread that writes what is asked of WriteLater, in turn, so that the last write done means all are.
struct Writer {
    ~Writer() { Settle(); }

    void Settle() const
    {
        if (last.valid())
            last.wait();
    }

    std::future<void> last;
    Workers thread{1};
};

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
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    std::string bytes;
    char chunk[1 << 16];
    while (const std::size_t count = std::fread(chunk, 1, std::min(sizeof chunk, most - bytes.size()), file.get()))
        bytes.append(chunk, count);
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

bool Write(const std::string& path, std::string_view bytes)
{
    Settle();
    const std::optional<std::string> failure = Replace(path, bytes);
    if (failure)
        Log::Warning("{}", *failure);
    return !failure;
}

namespace {

/// Does the work in its turn on the writer's thread; what it says went wrong is a warning in a later step.
void Later(std::function<std::optional<std::string>()> work)
{
    Writer& writer = Engine::System<Writer>();
    writer.last = writer.thread.Run([&engine = Engine::Get(), work = std::move(work)] {
        if (std::optional<std::string> failure = work())
            engine.Post([failure = std::move(*failure)] { Log::Warning("{}", failure); });
    });
}

}

void WriteLater(const std::string& path, std::string bytes)
{
    Later([path, bytes = std::move(bytes)] { return Replace(path, bytes); });
}

void RemoveLater(const std::string& path)
{
    Later([path]() -> std::optional<std::string> {
        std::error_code error;
        if (!std::filesystem::remove(path, error) && error)
            return fmt::format("cannot remove {}: {}", path, error.message());
        return std::nullopt;
    });
}

void KeepOnlyLater(const std::string& folder, std::vector<std::string> names)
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
    if (Writer* writer = Engine::Find<Writer>())
        writer->Settle();
}

}
