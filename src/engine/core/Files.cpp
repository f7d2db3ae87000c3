#include "engine/core/Files.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"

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

std::optional<std::string> Read(const std::string& path)
{
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    std::string bytes;
    char chunk[1 << 16];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get()))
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

void WriteLater(const std::string& path, std::string bytes)
{
    Writer& writer = Engine::System<Writer>();
    writer.last = writer.thread.Run([&engine = Engine::Get(), path, bytes = std::move(bytes)] {
        if (std::optional<std::string> failure = Replace(path, bytes))
            engine.Post([failure = std::move(*failure)] { Log::Warning("{}", failure); });
    });
}

void Settle()
{
    if (Writer* writer = Engine::Find<Writer>())
        writer->Settle();
}

}
