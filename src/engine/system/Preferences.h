#pragma once

#include <string>

/// A few named numbers that last between runs. Each change is on its way to the disk when the call returns. If their
/// file cannot be read, they start empty and this run leaves the file as it is. What is written is never larger than
/// what is read: a file that would be keeps only the names asked of it in this run.
namespace confetti::Preferences {

int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);

}
