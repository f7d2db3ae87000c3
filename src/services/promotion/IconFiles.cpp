#include "services/promotion/IconFiles.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"

#include <algorithm>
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
    return Later([path, bytes = std::move(bytes)] { return Files::Replace(path, bytes, Files::Durability::Renamed); });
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
