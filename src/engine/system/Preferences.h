#pragma once

#include <string>

/// A few named numbers that last between runs. Each change is on the disk when the call returns.
namespace confetti::Preferences {

int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);

}
