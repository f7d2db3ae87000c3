/*
 * Keeps each result as a file in a folder per stage, named by a SHA-1 of the stage's version and
 * its inputs. Get loads an entry, or makes and stores it. Loading also sets the file's time to
 * now, and Trim goes by those times to choose what to drop.
 */
#include "bake/Cache.h"

#include "bake/Files.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <filesystem>

namespace confetti::bake {

namespace fs = std::filesystem;

std::string Hash(std::string_view bytes)
{
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Cache::Key(std::string_view stage, std::string_view inputs)
{
    return fmt::format("{}/{}", stage, Hash(std::string(StageVersion(stage)).append(inputs)));
}

std::optional<std::string> Cache::Load(const std::string& key, size_t limit) const
{
    const std::string file = folder + '/' + key;
    std::error_code missing;
    // Marks the entry as used for Trim. For a missing entry this fails without harm, and ReadFile
    // then returns nothing.
    fs::last_write_time(file, fs::file_time_type::clock::now(), missing);
    return ReadFile(file, limit);
}

void Cache::Store(const std::string& key, std::string_view bytes) const
{
    WriteFile(folder + '/' + key, bytes);
}

std::string Cache::Get(const std::string& key, const std::function<std::string()>& make) const
{
    if (auto kept = Load(key))
        return std::move(*kept);
    std::string made = make();
    if (!made.empty())
        Store(key, made);
    return made;
}

void Cache::Trim(std::uintmax_t bytes) const
{
    // Another bake may be adding and removing files meanwhile, so a file that has gone is no error.
    std::error_code gone;
    const std::string stamp = folder + "/trimmed";
    // A missing stamp gives the earliest possible time, so the first call goes on to trim.
    if (fs::last_write_time(stamp, gone) > fs::file_time_type::clock::now() - std::chrono::minutes(10))
        return;
    // Stamped before the slow walk, so that other bakes starting meanwhile skip theirs.
    WriteFile(stamp, "");

    std::vector<std::pair<fs::file_time_type, fs::path>> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file(gone))
            entries.emplace_back(entry.last_write_time(gone), entry.path());
    }
    // Sorting through reverse iterators puts the newest first.
    std::sort(entries.rbegin(), entries.rend());
    std::uintmax_t total = 0;
    for (const auto& [time, file] : entries) {
        const std::uintmax_t size = fs::file_size(file, gone);
        // The total keeps growing past the limit, so everything older goes too. With a limit of
        // 100 and sizes 60, 30, 20 and 5, the totals are 60, 90, 110 and 115, and the last two
        // files are removed.
        if (!gone && (total += size) > bytes)
            fs::remove(file, gone);
    }
}

}
