/*
 * Lists the content files, takes resource paths apart, and reads and writes files whole. A failed
 * read returns nothing, while a root that is no folder or a failed write throws.
 */
#include "bake/Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <tuple>

namespace confetti::bake {

namespace fs = std::filesystem;

std::vector<SourceFile> ListSources(const std::vector<std::string>& roots)
{
    std::vector<SourceFile> sources;
    for (const std::string& root : roots) {
        if (!fs::is_directory(root))
            throw std::runtime_error(fmt::format("{} is not a folder", root));
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.'))
                continue;
            // Below the root "content", "content/scenes/lawn/swing.svg" gets the path
            // "scenes/lawn/swing" and the extension ".svg".
            sources.push_back(
                {entry.path(), entry.path().lexically_relative(root).replace_extension(), entry.path().extension()});
        }
    }
    // The walk has no fixed order. The file name decides between two of the same path, such as
    // "swing.svg" and "swing.yaml".
    std::sort(sources.begin(), sources.end(), [](const SourceFile& a, const SourceFile& b) {
        return std::tie(a.path, a.file) < std::tie(b.path, b.file);
    });
    return sources;
}

std::string FolderOf(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return std::string(path.substr(0, slash == path.npos ? 0 : slash));
}

std::string NameOf(std::string_view path)
{
    // Without a slash, npos + 1 wraps round to 0 and the whole path is the name.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (size_t start = 0; start < text.size();) {
        // After the last separator, find gives npos, which becomes the text's end; start then
        // passes it and the loop ends. "a//b" gives "a" and "b".
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::optional<std::string> ReadFile(const std::string& file, size_t limit)
{
    // Opened at its end, so that tellg gives the size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    std::string bytes(std::min(limit, size_t(in.tellg())), '\0');
    if (!in.seekg(0).read(bytes.data(), std::streamsize(bytes.size())))
        return std::nullopt;
    return bytes;
}

void WriteFile(const std::string& file, std::string_view bytes)
{
    static std::atomic<int> count;
    fs::create_directories(fs::absolute(file).parent_path());
    // The process id and the count keep two writers of one file from sharing a draft. It lies
    // beside the file, so the rename stays within one file system.
    const std::string draft = fmt::format("{}.{}-{}.part", file, getpid(), count++);
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the last bytes, so a full disk may show only here; hence the check comes
    // after it.
    out.close();
    if (!out) {
        fs::remove(draft);
        throw std::runtime_error(fmt::format("cannot write {}", file));
    }
    fs::rename(draft, file);
}

}
