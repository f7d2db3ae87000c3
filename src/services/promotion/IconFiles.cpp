/*
 * Queues file work for the icon cache's one writer thread and brings each outcome back to the
 * game's thread. The public functions wrap their work as a function that returns a failure text or
 * nothing, and pass it to Later. Later numbers it and keeps the callback under that number, and
 * Answer uses the number to find the callback again.
 */
#include "services/promotion/IconFiles.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace confetti {

void IconFiles::Later(std::function<std::optional<std::string>()> work, std::function<void(bool)> done)
{
    Writer& writer = Engine::System<Writer>();
    const std::uint64_t number = ++writer.asked;
    // Registered before the work is handed over, so the callback is in place when the answer
    // comes.
    if (done)
        writer.waiting.emplace(number, std::move(done));
    writer.thread.Run([&engine = Engine::Get(), work = std::move(work), number] {
        // The capture runs work() here on the writer's thread; only the body, with the finished
        // result, runs where the engine handles posts.
        engine.Post([failure = work(), number] { Engine::System<Writer>().Answer(number, failure); });
    });
}

void IconFiles::Writer::Answer(std::uint64_t number, const std::optional<std::string>& failure)
{
    // One warning for each run of failures: fail, fail, succeed, fail logs two.
    if (failure && !std::exchange(failing, true))
        Log::Warning("{}; the icon cache says nothing more of what fails until something succeeds again", *failure);
    else if (!failure)
        failing = false;
    const auto found = waiting.find(number);
    if (found == waiting.end())
        return;
    // Taken out of the map before it is called, so the callback may ask for more work and change
    // the map.
    const std::function<void(bool)> done = std::move(found->second);
    waiting.erase(found);
    done(!failure);
}

void IconFiles::Write(const std::string& path, std::shared_ptr<const std::string> bytes,
                      std::function<void(bool written)> done)
{
    Later([path, bytes = std::move(bytes)] { return Files::Replace(path, *bytes, Files::Durability::Renamed); },
          std::move(done));
}

void IconFiles::Remove(const std::string& path)
{
    Later([path]() -> std::optional<std::string> {
        std::error_code error;
        // A file that is already gone gives false without an error, which counts as success.
        if (!std::filesystem::remove(path, error) && error)
            return fmt::format("cannot remove {}: {}", path, error.message());
        return std::nullopt;
    });
}

void IconFiles::RemoveAll(const std::string& folder)
{
    Later([folder]() -> std::optional<std::string> {
        std::error_code error;
        // remove_all reports failure as the largest count, so that value is checked beside the
        // error code.
        if (std::filesystem::remove_all(folder, error) == static_cast<std::uintmax_t>(-1) || error)
            return fmt::format("cannot remove {}: {}", folder, error.message());
        return std::nullopt;
    });
}

void IconFiles::KeepOnly(const std::string& folder, std::vector<std::string> names)
{
    // binary_search below needs the names in order.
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
