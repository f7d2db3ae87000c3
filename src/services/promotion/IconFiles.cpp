#include "services/promotion/IconFiles.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>

namespace confetti {

std::future<void> IconFiles::Later(std::function<std::optional<std::string>()> work)
{
    return Engine::System<Writer>().thread.Run([&engine = Engine::Get(), work = std::move(work)] {
        if (std::optional<std::string> failure = work())
            engine.Post([failure = std::move(*failure)] { Log::Warning("{}", failure); });
    });
}

std::future<void> IconFiles::Write(const std::string& path, std::string bytes)
{
    return Later([path, bytes = std::move(bytes)] { return Files::Replace(path, bytes, Files::Durability::Renamed); });
}

void IconFiles::Remove(const std::string& path)
{
    Later([path]() -> std::optional<std::string> {
        std::error_code error;
        if (!std::filesystem::remove(path, error) && error)
            return fmt::format("cannot remove {}: {}", path, error.message());
        return std::nullopt;
    });
}

void IconFiles::KeepOnly(const std::string& folder, std::vector<std::string> names)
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

}
