#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files. Nothing here throws.
namespace confetti::Files {

/// The folder for saves, preferences and caches, without a closing slash.
const std::string& DataFolder();

bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path);

/// Replaces the file so that, whenever the game or the machine dies, it holds all of the old bytes or all of the new.
/// Makes the folders on the way. A failure is a logged warning and leaves the old file.
bool Write(const std::string& path, std::string_view bytes);

}
