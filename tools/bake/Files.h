#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace confetti::bake {

/// A file below one of the content roots.
struct SourceFile {
    std::string file;      ///< To open it, and to name it in an error.
    std::string path;      ///< Its resource path: "scenes/lawn/swing".
    std::string extension; ///< ".svg"
};

/// Every file below the roots, by resource path. Hidden files are left out.
std::vector<SourceFile> ListSources(const std::vector<std::string>& roots);

/// "scenes/lawn" of "scenes/lawn/swing"; empty at the top.
std::string FolderOf(std::string_view path);
/// "swing" of "scenes/lawn/swing".
std::string NameOf(std::string_view path);
/// The parts between separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, char separator);

/// The file's bytes, or only the first `limit` of them.
std::optional<std::string> ReadFile(const std::string& file, size_t limit = std::string::npos);
/// Makes the folders on the way and writes by rename, so that no reader sees half a file. Throws if it cannot.
void WriteFile(const std::string& file, std::string_view bytes);

}
