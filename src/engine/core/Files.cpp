#include "engine/core/Files.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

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
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    const std::string temporary = path + ".tmp";
    if (!WriteSynced(temporary, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Warning("cannot write {}: {}", path, std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    }
    // The new name is safe from a power cut only once its folder is on the disk too.
    if (const File listing{std::fopen(folder.c_str(), "r")})
        fsync(fileno(listing.get()));
    return true;
}

}
