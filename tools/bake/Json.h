#pragma once

#include <nlohmann/json.hpp>

namespace confetti::bake {

/// Members keep the order they were written in: an animator starts in its first clip.
using Json = nlohmann::ordered_json;

}
